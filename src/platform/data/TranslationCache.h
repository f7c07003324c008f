#pragma once

#include "platform/data/SqlDialect.h"

#include <QHash>
#include <functional>
#include <shared_mutex>

namespace platform {

// Translations by text, shared by every connection of one dialect kind and every thread. A
// plant schema registered after a translation was made empties the cache: the text may name
// that schema's tables.
class TranslationCache {
public:
    using Translator =
        std::function<std::vector<DriverStatement>(const QString& text, const QStringList& parameters)>;

    explicit TranslationCache(Translator translator) : translator_(std::move(translator)) {}
    std::shared_ptr<const Translation> get(const QString& text);

private:
    Translator translator_;
    std::shared_mutex mutex_;
    QHash<QString, std::shared_ptr<const Translation>> cache_;
    quint64 generation_ = 0; // the plant schemas' count the cached translations were made under
};

} // namespace platform
