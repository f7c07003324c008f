#pragma once

#include <QChar>

class QWidget;

namespace plant {

// The Enter key of the base forms. Each family treats the active control its own way:
//                 data grid             memo                  other control          none
//   StandAlone    next column (wraps)   left to the memo      focus moves on         focus moves on
//   List          next column (wraps)   focus moves on        focus moves on         focus moves on
//   Filter        next column (wraps)   focus moves on        focus moves on         nothing
// Stand-alone covers the stand-alone, detail and print forms. Key is set to 0 when the
// Enter is consumed; other keys pass untouched.
enum class EnterRule { StandAlone, List, Filter };
void HandleEnterKey(QWidget& form, QChar& key, EnterRule rule);

// Moves the focus of the form to the control after the active one in tab order.
void FocusNextControl(QWidget& form);

} // namespace plant
