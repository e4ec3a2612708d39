#pragma once
// The named parameters a round hands to one task initialiser ("min" 1, "max" 5), in the order
// the round lists them. Truth values are 1 and 0. A task reads them by name; asking for a name
// the entry does not carry logs one line and gives 0 (false).

#include <initializer_list>
#include <string_view>
#include <vector>

namespace numbers {

struct TaskArgument {
    std::string_view name;
    int value;
    friend bool operator==(const TaskArgument&, const TaskArgument&) = default;
};

class TaskArguments {
public:
    TaskArguments() = default;
    TaskArguments(std::initializer_list<TaskArgument> arguments) : arguments_(arguments) {}

    int Int(std::string_view name) const;
    bool Bool(std::string_view name) const { return Int(name) != 0; }
    bool Has(std::string_view name) const;
    const std::vector<TaskArgument>& all() const { return arguments_; }

    friend bool operator==(const TaskArguments&, const TaskArguments&) = default;

private:
    std::vector<TaskArgument> arguments_;
};

}  // namespace numbers
