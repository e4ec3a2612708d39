#pragma once
// The text forms of web addresses and forms: percent-encoding, a form's body, the scheme.

#include "engine/net/WebRequest.h"

#include <string>
#include <string_view>

namespace engine {

// Every byte but the unreserved ones (letters, digits, - . _ ~) as %XX.
std::string PercentEncode(std::string_view text);
// name=value pairs joined by &, both sides percent-encoded, in the given order.
std::string EncodeForm(const FormFields& fields);
// The scheme of an address in lower case ("https"), empty when it has none.
std::string SchemeOf(std::string_view url);

}  // namespace engine
