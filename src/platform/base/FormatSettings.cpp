/*
 * Builds the shared settings on first use; nested scoped overrides each save a copy, so they
 * unwind in reverse.
 */
#include "platform/base/FormatSettings.h"

namespace platform {

FormatSettings& formatSettings() {
    static FormatSettings settings;
    return settings;
}

ScopedFormatSettings::ScopedFormatSettings(const FormatSettings& settings) : saved_(formatSettings()) {
    formatSettings() = settings;
}

ScopedFormatSettings::~ScopedFormatSettings() {
    formatSettings() = saved_;
}

} // namespace platform
