#include "app/android_entry.h"

#include <memory>

#include "app/game_app.h"
#include "stage/services.h"

void androidAppInit(void* environment) {
    (void)environment;  // the load hook keeps what the bridge needs of it
    stage::log().debug("main", "androidAppInit");
    static std::unique_ptr<GameApp> app;  // lives as long as the process
    app = std::make_unique<GameApp>();
}
