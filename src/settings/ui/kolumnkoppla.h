#pragma once
// Installs the hooks of the main-list columns, the information box, the counter
// and the settings import: ladda_kolumnval, spara_kolumnval, spara_kolumnordning,
// ladda_inforutainställningar, visa_volyminfo, räkna_volymer_och_filmer,
// visa_kolumnfönster, visa_inforutefönster, visa_importfönster.
namespace settings {
void koppla_kolumner_och_inforuta();
} // namespace settings
