/*
 * Stamps each new record with the platform clock's current time as text.
 */
#include "game/core/data/AdData.h"

#include "game/platform/Platform.h"
#include "game/platform/TimeFormat.h"

namespace velmora {

AdData::AdData() : interstitialTime(FormatUtcTimestamp(Platform::Info().Now())) {}

}  // namespace velmora
