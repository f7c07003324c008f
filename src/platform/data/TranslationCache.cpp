/*
 * Answers repeated texts from a map read under a shared lock; a miss is translated with no lock
 * held, so threads may translate the same text at once, and the last insert stays.
 */
#include "platform/data/TranslationCache.h"

#include "platform/data/SchemaNames.h"
#include "platform/data/SqlParameters.h"

#include <mutex>

namespace platform {

std::shared_ptr<const Translation> TranslationCache::get(const QString& text) {
    const quint64 generation = PlantSchemaGeneration();
    {
        std::shared_lock lock(mutex_);
        if (generation_ == generation) {
            auto found = cache_.constFind(text);
            if (found != cache_.constEnd())
                return *found;
        }
    }
    auto translation = std::make_shared<Translation>();
    translation->generation = generation;
    translation->parameters = sql::ScanParameters(text).names;
    translation->statements = translator_(text, translation->parameters);
    std::unique_lock lock(mutex_);
    // The cache only moves forward: at generation 5, a translation begun under 4 is returned to
    // its caller but not stored.
    if (generation_ != generation && generation > generation_) {
        cache_.clear();
        generation_ = generation;
    }
    if (generation_ == generation)
        cache_.insert(text, translation);
    return translation;
}

} // namespace platform
