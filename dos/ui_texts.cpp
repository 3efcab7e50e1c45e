/*
 * Defines the constant text tables, indexed first by interface language and then, except for the
 * wait note, by region, named language or screen line. National letters are hex escapes of single
 * DataCharset bytes, so the encoding of the source does not affect them.
 */
#include "dos/ui_texts.h"

const ByUiLanguage<RegionNames> RegionNameTable = {{
    {},
    {"", "Transilvania", "Dun\xA0nt\xA3l", "Alf\x94ld", "Muntenia & Oltenia", "Moldova & Dobrogea", "Slovacia"},
    {"", "Erd\x82ly", "Dun\xA0nt\xA3l", "Alf\x94ld", "Munt\x82nia & Olt\x82nia", "Moldva & Dobrudzsa", "Szlov\xA0kia"},
    {"", "Siebenb\x81rgen & Banat", "Dun\xA0nt\xA3l", "Alf\x94ld", "Muntenien & Oltenien", "Moldau & Dobrudscha",
     "Slovakia"},
    {"", "Sedmohradsko", "Dun\xA0nt\xA3l", "Alf\x94ld", "Muntenia & Oltenia", "Moldova & Dobrogea", "Slovensko"},
}};

// The row is the language written in, the column the language named: [2][3] is German in
// Hungarian, "N\x82met".
const ByUiLanguage<LanguageNames> LanguageNameTable = {{
    {},
    {"", "Rom\x83n\x86", "Maghiar\x86", "German\x86", "Slovac\x86"},
    {"", "Rom\xA0n", "Magyar", "N\x82met", "Szlov\xA0k"},
    {"", "Rum\x84nisch", "Ungarisch", "Deutsch", "Slovak"},
    {"", "Rumunsk\xCF", "Mad'arsk\xCF", "Nemeck\xCF", "Slovensk\xCF"},
}};

// The Slovak line is split after \xA0 because a hex escape takes in all hex digits that follow,
// here the d of "dza". The pieces join into one string, so no comma may come between them.
const ByUiLanguage<std::array<std::string_view, 2>> NotOnMapLines = {{
    {},
    {"Localitatea nu a figurat", " pe harta folosita"},
    {"Telep\x81l\x82s nem szerepelt", " a haszn\xA0lt t\x82rk\x82pen"},
    {"Ortschaft auf der verwendeten", "Landkarte nicht vorhanden"},
    {"Usadlost' sa nenach\xA0"
     "dza ",
     "na mape"},
}};

// The limit 5 is part of the Hungarian, German and Slovak wording, so a changed limit needs new
// texts here too.
const ByUiLanguage<std::array<std::string_view, 2>> TooManyCrossingsLines = {{
    {},
    {"Prea multe puncte de", " trecere a frontierei"},
    {"Az \xA0tkel\x82sek sz\xA0ma", " nagyobb, mint 5"},
    {"Mehr als 5 Grenzstellen", " auf dem Weg"},
    {"Viac ako 5 hrani\xB5n\xCF"
     "ch",
     " priechodov na ceste"},
}};

const ByUiLanguage<std::string_view> WaitNote = {"", "Rog asteptati !", "K\x82rem v\xA0rjon !", "Bitte warten !",
                                                 "Prosim po\xB5kajte "};
