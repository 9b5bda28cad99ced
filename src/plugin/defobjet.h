// The three functions the host calls. They take no argument and return in
// EAX, so any calling convention of the caller's fits.
#pragma once

extern "C" {
const char* InitTitreDll();
void InitStartDll();
int RetourDll();
}
