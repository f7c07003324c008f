#include "platform/data/SqlParameters.h"

#include "platform/data/SqlTokenizer.h"

namespace platform::sql {

namespace {

int IndexOfName(const QStringList& names, QStringView name) {
    for (int i = 0; i < names.size(); ++i)
        if (QStringView(names[i]).compare(name, Qt::CaseInsensitive) == 0)
            return i;
    return -1;
}

} // namespace

ParameterScan ScanParameters(const QString& text) {
    ParameterScan scan;
    for (const Token& token : Tokenize(text)) {
        if (token.kind != TokenKind::Parameter)
            continue;
        const QStringView name = ParameterName(text, token);
        int index = IndexOfName(scan.names, name);
        if (index < 0) {
            index = static_cast<int>(scan.names.size());
            scan.names << name.toString();
        }
        scan.bindings.push_back(index);
    }
    return scan;
}

QString WithPositionalMarkers(const QString& text) {
    QString result;
    result.reserve(text.size());
    for (const Token& token : Tokenize(text)) {
        if (token.kind == TokenKind::Parameter)
            result += u'?';
        else
            result += TokenText(text, token);
    }
    return result;
}

bool IsEmptyStatement(const QString& text) {
    for (const Token& token : Tokenize(text))
        if (!IsTrivia(token))
            return false;
    return true;
}

} // namespace platform::sql
