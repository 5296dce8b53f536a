#pragma once

// What each system's stop handler runs: every file set aside for removal (see
// TRetraitSurArret) is taken once and given to `retire`, its folder's descriptor and its name.
// It takes no lock and allocates nothing: a signal handler may run it.
void retireInscrits(void (*retire)(int dossier, const char* nom));
