#pragma once
namespace conversion {
// Registers the conversion window's command.
void koppla();
} // namespace conversion
