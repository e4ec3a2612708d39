/*
 * Looks up a task's named parameters one by one; the first entry of a name wins, and Has tests for
 * a name without the log line Int writes.
 */
#include "numbers/TaskArguments.h"

#include "engine/io/Log.h"

namespace numbers {

bool TaskArguments::Has(std::string_view name) const {
    for (const auto& argument : arguments_)
        if (argument.name == name) return true;
    return false;
}

int TaskArguments::Int(std::string_view name) const {
    for (const auto& argument : arguments_)
        if (argument.name == name) return argument.value;
    engine::LogError("Numberloop: a task asked for the parameter \"{}\", which its round entry does not give", name);
    return 0;
}

}  // namespace numbers
