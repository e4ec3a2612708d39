#pragma once
// The desktop's device identifier: a random id made the first time an install starts and kept
// in its data folder ("device-id"), so each install (each data folder) is its own device and
// keeps being the same one, the way a phone's identifier stays with the phone.
//
//   KeptDeviceId(folder, writable)   the kept id; a new one is made (and kept when writable)
//                                    when there is none, or the kept one is damaged (set aside)
//   NewDeviceId()                    32 lower-case hexadecimal digits from the system's entropy

#include <filesystem>
#include <string>
#include <string_view>

namespace engine {

inline constexpr std::string_view kDeviceIdFile = "device-id";

std::string NewDeviceId();
// An id of the shape NewDeviceId makes.
bool IsDeviceId(std::string_view text);
// The id kept in the folder. Without a kept id one is made; it is stored (atomically) only when
// `writable` (the run holds the folder), else it serves this run alone. A damaged file is set
// aside with one line and replaced; a file that may not be read (a link, a pipe) is left alone
// and the run gets an id of its own (one line).
std::string KeptDeviceId(const std::filesystem::path& folder, bool writable);

}  // namespace engine
