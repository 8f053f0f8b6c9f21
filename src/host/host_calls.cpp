/*
 * Passes each request to a static Java method through stage::host(), naming the activity class,
 * the method and its JNI signature.
 */
#include "host/host_calls.h"

#include "stage/services.h"

namespace host {
namespace {
// A signature must match the Java method exactly; this one means no arguments and a void result.
constexpr std::string_view kNoArguments = "()V";
}

void openShareSheet() { stage::host().callStatic(kGameActivity, "Open_Share_Sheet", kNoArguments); }
void rateUs() { stage::host().callStatic(kGameActivity, "RateUs", kNoArguments); }
void logEvent(std::string_view name) {
    stage::host().callStatic(kGameActivity, "logEvent", "(Ljava/lang/String;)V", name);
}
void cacheInterstitial() { stage::host().callStatic(kAdsActivity, "cacheInterstitial", kNoArguments); }
void showInterstitial() { stage::host().callStatic(kAdsActivity, "showInterstitial", kNoArguments); }
void showMore() { stage::host().callStatic(kAdsActivity, "showMore", kNoArguments); }
void cachePackPickerInterstitial() {
    stage::host().callStatic(kPackPickerActivity, "cacheInterstitial", kNoArguments);
}
// Shares its Java method name with saveImageToAlbum; the (Z) in the signature, one boolean,
// selects this overload.
bool savedImage(bool saved) { return stage::host().callStaticBool(kPhotoActivity, "SaveImageAndroidJNI", "(Z)V", saved); }
bool saveImageToAlbum() { return stage::host().callStatic(kPhotoActivity, "SaveImageAndroidJNI", kNoArguments); }

}  // namespace host
