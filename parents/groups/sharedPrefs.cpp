/*
 * Reads the current group's name from the preferences at each call, so no copy can go stale.
 */
#include "parents/groups/sharedPrefs.h"

#include "engine/io/Preferences.h"
#include "engine/scene/Engine.h"
#include "parents/groups/GroupList.h"

namespace parents {

std::string sharedPrefs::getString() const { return engine().preferences().GetString(kSelectedGroupKey); }

}  // namespace parents
