// Station ini files of any content: read, one value written and the file read again. A value
// without line breaks or outer blanks reads back as written.
#include "FuzzInput.h"
#include "platform/base/IniFile.h"

namespace {

// Printable ASCII without outer blanks or comment marks; names also without the characters
// that shape an ini line.
bool Plain(const QString& text, bool name) {
    if (text != text.trimmed() || (name && text.isEmpty()))
        return false;
    for (QChar c : text) {
        if (c.unicode() < 0x20 || c.unicode() > 0x7E || c == u';' || c == u'#')
            return false;
        if (name && (c == u'[' || c == u']' || c == u'='))
            return false;
    }
    return true;
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    fuzz::Input in(data, size);
    const QString section = QString::fromUtf8(in.Field());
    const QString key = QString::fromUtf8(in.Field());
    const QString value = QString::fromUtf8(in.Field());
    const QString path = fuzz::ScratchFile(in.Rest(), QStringLiteral("PORT.INI"));
    fuzz::Refusable([&] {
        platform::IniFile ini(path);
        for (const QString& name : ini.ReadSections())
            for (const QString& entry : ini.ReadSection(name))
                (void)ini.ReadString(name, entry, QString());
        ini.WriteString(section, key, value);
        platform::IniFile again(path);
        const bool plain = Plain(section, true) && Plain(key, true) && Plain(value, false);
        if (plain)
            fuzz::Check(again.ReadString(section, key, QStringLiteral("\x01missing")) == value);
    });
    return 0;
}
