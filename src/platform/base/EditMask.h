#pragma once

#include <QString>

namespace platform {

// Edit masks of the masked edit control, as the system writes them: up to three fields
// separated by ";", for example "!000\.000\.000\-00;0; ":
//   1. the mask itself;
//   2. "0" when the literals of the mask are not part of the data (the value holds only the
//      typed characters), anything else when they are (the default);
//   3. the character shown for a missing character (default "_").
// Mask characters:
//   L l A a C c 0 9 #   one position for a character of the value (letter, alphanumeric, any
//                       character, digit, digit or sign; upper case required, lower optional)
//   !                   missing characters leave blanks at the start instead of at the end:
//                       the value fills the mask from the right
//   >  <  <>            upper-case the characters that follow, lower-case them, stop changing case
//   \x                  the character x as a literal
//   :  /                the time and date separators of the format settings
//   _                   a literal blank
//   anything else       a literal
//
// FormatMaskText places the value into the mask: with literals outside the data, the value's
// characters fill the positions in order and the literals are inserted between them; with
// literals in the data, the value is laid over the mask and the mask's literals stand at their
// places. A position the value does not reach shows the blank character; characters beyond the
// positions are kept after the text (before it, under "!"). Characters are not checked against
// their position's kind.
QString FormatMaskText(const QString& editMask, const QString& value);

} // namespace platform
