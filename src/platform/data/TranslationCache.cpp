#include "platform/data/TranslationCache.h"

#include "platform/data/SqlParameters.h"

#include <mutex>

namespace platform {

std::shared_ptr<const Translation> TranslationCache::get(const QString& text) {
    {
        std::shared_lock lock(mutex_);
        auto found = cache_.constFind(text);
        if (found != cache_.constEnd())
            return *found;
    }
    auto translation = std::make_shared<Translation>();
    translation->parameters = sql::ScanParameters(text).names;
    translation->statements = translator_(text, translation->parameters);
    std::unique_lock lock(mutex_);
    cache_.insert(text, translation);
    return translation;
}

} // namespace platform
