#pragma once
// The introduction of ZOMADOS: the page of IntroFileNames[CurrentUiLanguage] over the whole
// screen, framed, with the language key "F3-Limba  F3-Nyelv  F3-Sprache  F3-Jazyk" at the top
// right. F3 (or '=', the plain character of its code) moves CurrentUiLanguage on (1, 2, 3, 4,
// 1, ...) and shows the page again in the new language; any other key ends the introduction.
//
// Page layout: line n (from 1) of the file at (5, 5 + 12 n) in colour 15, default font; lines
// below the screen are clipped. A missing file is a DosRunError FileNotFound.
#include "dos/core/dos_state.h"
#include "dos/screens/colour_tables.h"

void ShowIntroText(DosState& state, const UiColourTable& colours);
