#include "main_window/MirvaneFRM.h"

#include "windows/AboutFRM.h"
#include "windows/HelpFRM.h"
#include "windows/ViewFRM.h"

// The menu's commands that open another window or end the program. Starting
// and stopping a deal are among the deal's commands; changing the design of
// the backs lives with the settings file that keeps it.

void MirvaneFRM::Inter_Click() { form<ViewFRM>().show(); }

void MirvaneFRM::WhatCanIDo_Click() { form<HelpFRM>().show(); }

void MirvaneFRM::About_Click() { form<AboutFRM>().show(); }

void MirvaneFRM::Exit_Click()
{
    // 1. At once: no unload, nothing written.
    End();
}
