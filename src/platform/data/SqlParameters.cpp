#include "platform/data/SqlParameters.h"

namespace platform::sql {

QString ParameterKey(QStringView name) {
    return name.toString().toCaseFolded();
}

void ParameterScanner::Reset(QStringView text) {
    scan_ = {};
    index_.clear();
    open_ = OpenToken::None;
    Append(text);
}

void ParameterScanner::Append(QStringView text) {
    for (const Token& token : Tokenize(text, open_, &open_)) {
        if (token.kind != TokenKind::Parameter)
            continue;
        const QStringView name = ParameterName(text.mid(token.begin, token.length));
        const QString key = ParameterKey(name);
        auto found = index_.constFind(key);
        int index = 0;
        if (found == index_.constEnd()) {
            index = static_cast<int>(scan_.names.size());
            scan_.names << name.toString();
            index_.insert(key, index);
        } else {
            index = *found;
        }
        scan_.bindings.push_back(index);
    }
}

QStringView ParameterName(QStringView token) {
    const QStringView name = token.mid(1);
    return name.startsWith(u'"') ? name.mid(1, name.size() - 2) : name;
}

ParameterScan ScanParameters(const QString& text) {
    ParameterScanner scanner;
    scanner.Reset(text);
    return scanner.Take();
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
