/*
 * Gathers the build's BRIMWOOD_ macros into one shared object, made on first call.
 */
#include "platform/settings.h"

namespace bw {

const BuildSettings& buildSettings() {
    static const BuildSettings settings{BRIMWOOD_AD_UNIT_A, BRIMWOOD_AD_UNIT_B, BRIMWOOD_AD_UNIT_C,
                                        BRIMWOOD_SOCIAL_APP_ID};
    return settings;
}

}  // namespace bw
