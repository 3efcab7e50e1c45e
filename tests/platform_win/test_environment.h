#pragma once
// Set by test_main.cpp: whether zoma-fonts.conf beside the test program was loaded.
extern bool FontConfigFileLoaded;
