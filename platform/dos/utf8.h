#pragma once
// UTF-8 text as code points, for what the host types (SDL text input, input scripts).
#include <optional>
#include <string>
#include <string_view>

// Nothing for malformed UTF-8 (a bad lead or continuation byte, a sequence cut short).
std::optional<std::u32string> DecodeUtf8(std::string_view text);
