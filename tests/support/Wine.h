#pragma once

#ifdef Q_OS_WIN
#include <windows.h>
#endif

// Whether the Windows program runs under Wine, which some of Windows' own data (its faces'
// metrics) differ on.
inline bool UnderWine()
{
#ifdef Q_OS_WIN
    const HMODULE ntdll = GetModuleHandleW(L"ntdll.dll");
    return ntdll && GetProcAddress(ntdll, "wine_get_version");
#else
    return false;
#endif
}
