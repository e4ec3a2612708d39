#pragma once
// Percent-encoding of a text for a part of a URI (a query value, a mail subject): every byte
// but the unreserved letters, digits and "-._~" becomes %XX, so the text can never change what
// the URI says.

#include <string>
#include <string_view>

namespace services {

std::string EscapeUriData(std::string_view text);

}  // namespace services
