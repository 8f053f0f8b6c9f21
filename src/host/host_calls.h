#pragma once
// The host activity's static methods, one named function each. No caller waits for what the host
// does, and the scene goes on the same whether it acts or not.
#include <string_view>

namespace host {

inline constexpr std::string_view kGameActivity = "com/velt/glimmerhaven/AppActivity";
inline constexpr std::string_view kAdsActivity = "com/tindraworks/GlowHavenTidyStudio/AppActivity";
inline constexpr std::string_view kPackPickerActivity = "com/tindraworks/RosaLearnerSet/AppActivity";
inline constexpr std::string_view kPhotoActivity = "com/tindraworks/GalaCakeFest/AppActivity";

void openShareSheet();
void rateUs();
void logEvent(std::string_view name);
void cacheInterstitial();
void showInterstitial();
void showMore();
// The pack picker's own ad preparation, on another activity.
void cachePackPickerInterstitial();
// The dress-up photo: the host is told a photo was saved, or asked to put it in the album. True
// when the host's method was found and ran.
bool savedImage(bool saved);
bool saveImageToAlbum();

}  // namespace host
