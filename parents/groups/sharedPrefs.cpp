/*
 * Reads the current group's name from the preferences on each call and keeps no copy.
 */
#include "parents/groups/sharedPrefs.h"

#include "engine/Engine.h"
#include "engine/Preferences.h"
#include "parents/groups/GroupList.h"

namespace parents {

std::string sharedPrefs::getString() const { return engine().preferences().GetString(kSelectedGroupKey); }

}  // namespace parents
