#pragma once
// The server's log: one line per message on standard error, with a UTC time stamp. Lines of
// several threads never mix.

#include <fmt/format.h>

#include <string_view>

namespace server {

void WriteLogLine(std::string_view level, std::string_view text);

template <typename... Args>
void LogLineInfo(fmt::format_string<Args...> format, Args&&... args) {
    WriteLogLine("info", fmt::format(format, std::forward<Args>(args)...));
}
template <typename... Args>
void LogLineWarning(fmt::format_string<Args...> format, Args&&... args) {
    WriteLogLine("warning", fmt::format(format, std::forward<Args>(args)...));
}
template <typename... Args>
void LogLineError(fmt::format_string<Args...> format, Args&&... args) {
    WriteLogLine("error", fmt::format(format, std::forward<Args>(args)...));
}

}  // namespace server
