#pragma once
// Registers the commands the value lists and data fields provide to the parts
// below them (core/kommandon.h): the data-field and value-list windows, the
// data-field titles, and the reloads after a settings import.
namespace valuelists {
void koppla();
} // namespace valuelists
