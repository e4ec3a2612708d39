/*
 * Steps the engine once per frame until the engine starts quitting.
 */
#include "app/HeadlessFrontEnd.h"

#include "engine/Engine.h"

namespace app {

bool HeadlessFrontEnd::Frame() {
    if (engine_.quitting()) return false;
    engine_.Step(frameTime_);
    return !engine_.quitting();
}

}  // namespace app
