// Base64 (the standard alphabet, padded with '='), for binary data inside text documents.
#pragma once

#include <cstdint>
#include <span>
#include <string>

namespace lodra::render {

void append_base64(std::string& out, std::span<const std::uint8_t> bytes);

}  // namespace lodra::render
