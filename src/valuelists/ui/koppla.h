#pragma once
// Installs the value lists' and data fields' procedures in the table of hooks.
namespace valuelists {
void koppla();
} // namespace valuelists
