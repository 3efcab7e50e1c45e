/*
 * Keeps the introduction letter in four languages as constant arrays and hands one out by number.
 * Each entry is one printed line: an empty entry is a blank line, and leading blanks indent a
 * paragraph or push the signature to the right. A hex escape swallows all hex digits after it, so
 * a literal is broken wherever the next letter is one of a to f: "distan\xFE" "e." is a single
 * entry, while unbroken it would read as \xFEe, too large for a char. The arrays are local to this
 * file, so IntroLetter is the way to reach them.
 */
#include "app/intro_letters.h"

// The letters of the introduction pages, one line per entry, code page 1250 bytes (a national
// letter is written as its byte). Lines stay within about 72 characters so that they fit the
// page right of its margin in the Central European font at 10 points.

namespace {

// clang-format off
// Romanian.
constexpr std::string_view RomanianLetter[] = {
    "Drag\xE3 utilizator,",
    "",
    "     V\xE3 mul\xFEumim c\xE3 a\xFEi ales ZOMA, harta rutier\xE3 \xBAi planificatorul de",
    "itinerarii pentru Rom\xE2nia, Ungaria \xBAi Slovacia. Scrisoarea aceasta v\xE3",
    "spune \xEEn c\xE2teva r\xE2nduri ce \xBAtie programul \xBAi cum s\xE3 \xEEncepe\xFEi.",
    "",
    "     Harta se vede la nou\xE3 sc\xE3ri, de la 1:10.000.000 p\xE2n\xE3 la 1:25.000.",
    "Drumurile sunt desenate dup\xE3 clasa lor, localit\xE3\xFEile dup\xE3 m\xE3rimea lor.",
    "Cu \"M\xE3reste\" \xBAi \"Micsoreaz\xE3\" din meniul \"Harta\" (sau cu tastele + \xBAi -)",
    "schimba\xFEi scara; dac\xE3 trage\xFEi cu mouse-ul un dreptunghi pe hart\xE3,",
    "ZOMA m\xE3re\xBAte exact partea \xEEncadrat\xE3. Un clic pe numele din bara de",
    "stare alege un nou centru, un clic pe scara grafic\xE3 m\xE3soar\xE3 distan\xFE" "e.",
    "",
    "     Pentru un itinerar alege\xFEi din meniul \"Itinerar\" comanda \"Punct",
    "initial\" \xBAi face\xFEi clic l\xE2ng\xE3 localitatea de plecare; apoi, dac\xE3",
    "vre\xFEi, \"Punct intermediar\" (cel mult zece) \xBAi la sf\xE2r\xBAit \"Punct",
    "final\". Pute\xFEi \xBAi scrie numele localit\xE3\xFEilor: comanda \"Nou\" deschide",
    "lista punctelor de trecere. Apoi cere\xFEi drumul \"Cel mai scurt\", \"Cel",
    "mai rapid\" sau \"Cel mai ieftin\".",
    "",
    "     ZOMA deseneaz\xE3 itinerarul pe hart\xE3, cu stegule\xFE" "e la capete, \xBAi \xEEl",
    "listeaz\xE3 pe etape: localitate, kilometri, timp, consum \xBAi num\xE3rul",
    "drumului, cu totalurile pe clase de drum. Harta \xBAi lista se pot",
    "tip\xE3ri; harta \xEEncape pe o singur\xE3 pagin\xE3 a\xBA" "ezat\xE3 orizontal.",
    "",
    "     \xCEn \"Set\xE3ri\" alege\xFEi culorile, liniile \xBAi literele h\xE3r\xFEii, viteza",
    "medie, consumul \xBAi costurile pe fiecare clas\xE3 de drum, pre\xFEul",
    "carburantului, regiunile afi\xBA" "ate \xBAi limba denumirilor. La ie\xBAire",
    "ZOMA \xEE\xBAi aminte\xBAte scara, centrul \xBAi set\xE3rile.",
    "",
    "     V\xE3 dorim drum bun \xBAi c\xE3l\xE3torii pl\xE3" "cute!",
    "",
    "                                                   Echipa ZOMA",
};

// Hungarian.
constexpr std::string_view HungarianLetter[] = {
    "Kedves Felhaszn\xE1l\xF3!",
    "",
    "     K\xF6sz\xF6nj\xFCk, hogy a ZOMA-t v\xE1lasztotta: Rom\xE1nia, Magyarorsz\xE1g \xE9s",
    "Szlov\xE1kia \xFAtt\xE9rk\xE9p\xE9t \xE9s \xFAtvonaltervez\xF5j\xE9t. Ez a lev\xE9l n\xE9h\xE1ny sorban",
    "elmondja, mit tud a program, \xE9s hogyan kezdjen hozz\xE1.",
    "",
    "     A t\xE9rk\xE9p kilenc l\xE9pt\xE9kben l\xE1that\xF3, 1:10 000 000-t\xF3l 1:25 000-ig.",
    "Az utakat oszt\xE1lyuk, a telep\xFCl\xE9seket nagys\xE1guk szerint rajzolja.",
    "A \"T\xE9rk\xE9p\" men\xFC \"Nagy\xEDt\" \xE9s \"Kicsiny\xEDt\" parancs\xE1val (vagy a + \xE9s a -",
    "billenty\xFBvel) l\xE9pt\xE9ket v\xE1lt; ha az eg\xE9rrel t\xE9glalapot h\xFAz a t\xE9rk\xE9pre,",
    "a ZOMA \xE9ppen a bekeretezett r\xE9szt nagy\xEDtja ki. Az \xE1llapotsor",
    "helys\xE9gnev\xE9re kattintva \xFAj k\xF6z\xE9ppontot v\xE1laszt, a l\xE9pt\xE9kvonalz\xF3ra",
    "kattintva t\xE1vols\xE1got m\xE9r.",
    "",
    "     \xDAtvonalhoz v\xE1lassza az \"\xDAtvonal\" men\xFC \"Kezd\xF4pont\" parancs\xE1t, \xE9s",
    "kattintson az indul\xE1s helye k\xF6zel\xE9" "ben; ut\xE1na, ha kell, \"K\xF6zbees\xF4\"",
    "pontokat (legfeljebb t\xEDzet), v\xE9g\xFCl a \"V\xE9gpont\" parancsot. A helys\xE9gek",
    "nev\xE9t be is \xEDrhatja: az \"\xDAj \xFAtvonal\" parancs megnyitja az \xFAtpontok",
    "list\xE1j\xE1t. Ezut\xE1n k\xE9rje a \"Legr\xF6videbb\", a \"Leggyorsabb\" vagy a",
    "\"Legolcs\xF3" "bb\" utat.",
    "",
    "     A ZOMA a t\xE9rk\xE9pre rajzolja az \xFAtvonalat, k\xE9t v\xE9g\xE9n z\xE1szl\xF3val, \xE9s",
    "szakaszonk\xE9nt felsorolja: helys\xE9g, kilom\xE9ter, id\xF5, fogyaszt\xE1s \xE9s",
    "\xFAtsz\xE1m, \xFAtoszt\xE1lyonk\xE9nti \xF6sszes\xEDt\xE9ssel. A t\xE9rk\xE9p \xE9s a lista",
    "kinyomtathat\xF3; a t\xE9rk\xE9p egyetlen fekv\xF5 oldalra ker\xFCl.",
    "",
    "     A \"Be\xE1ll\xEDt\xE1sok\" k\xF6z\xF6tt megadhatja a t\xE9rk\xE9p sz\xEDneit, vonalait \xE9s",
    "bet\xFBit, az \xE1tlagsebess\xE9get, a fogyaszt\xE1st \xE9s a k\xF6lts\xE9geket",
    "\xFAtoszt\xE1lyonk\xE9nt, az \xFCzemanyag \xE1r\xE1t, a mutatott t\xE1jakat \xE9s a nevek",
    "nyelv\xE9t. Kil\xE9p\xE9skor a ZOMA megjegyzi a l\xE9pt\xE9ket, a k\xF6z\xE9ppontot \xE9s a",
    "be\xE1ll\xEDt\xE1sokat.",
    "",
    "     J\xF3 utat \xE9s kellemes utaz\xE1st k\xEDv\xE1nunk!",
    "",
    "                                                   A ZOMA csapata",
};

// German.
constexpr std::string_view GermanLetter[] = {
    "Liebe Benutzerin, lieber Benutzer,",
    "",
    "     vielen Dank, dass Sie sich f\xFCr ZOMA entschieden haben, die",
    "Stra\xDF" "enkarte und den Routenplaner f\xFCr Rum\xE4nien, Ungarn und die",
    "Slowakei. Dieser Brief erz\xE4hlt Ihnen in wenigen Zeilen, was das",
    "Programm kann und wie Sie beginnen.",
    "",
    "     Die Karte zeigt neun Ma\xDFst\xE4" "be, von 1:10.000.000 bis 1:25.000.",
    "Stra\xDF" "en werden nach ihrer Klasse gezeichnet, Orte nach ihrer Gr\xF6\xDF" "e.",
    "Mit \"Vergr\xF6\xDF" "ern\" und \"Verkleinern\" im Men\xFC \"Karte\" (oder mit den",
    "Tasten + und -) wechseln Sie den Ma\xDFstab; ziehen Sie mit der Maus ein",
    "Rechteck auf die Karte, so vergr\xF6\xDF" "ert ZOMA genau diesen Ausschnitt.",
    "Ein Klick auf den Ortsnamen in der Statuszeile w\xE4hlt einen neuen",
    "Mittelpunkt, ein Klick auf die Ma\xDFstabsleiste misst Entfernungen.",
    "",
    "     F\xFCr eine Route w\xE4hlen Sie im Men\xFC \"Route\" den Befehl \"Startort",
    "w\xE4hlen\" und klicken in die N\xE4he des Abfahrtsortes; danach, wenn Sie",
    "m\xF6" "chten, \"Routenpunkte w\xE4hlen\" (h\xF6" "chstens zehn) und zuletzt \"Zielort",
    "w\xE4hlen\". Sie k\xF6nnen die Ortsnamen auch eintippen: \"Neue Route\" \xF6" "ffnet",
    "die Liste der Routenpunkte. Dann verlangen Sie die \"K\xFCrzeste Route\",",
    "die \"Schnellste Route\" oder die \"Billigste Route\".",
    "",
    "     ZOMA zeichnet die Route mit F\xE4hnchen an beiden Enden in die Karte",
    "und listet sie Abschnitt f\xFCr Abschnitt auf: Ort, Kilometer, Zeit,",
    "Verbrauch und Stra\xDF" "ennummer, mit Summen je Stra\xDF" "enklasse. Karte und",
    "Liste lassen sich drucken; die Karte passt auf eine Seite im",
    "Querformat.",
    "",
    "     Unter \"Einstellungen\" w\xE4hlen Sie Farben, Linien und Schriften der",
    "Karte, Durchschnittsgeschwindigkeit, Verbrauch und Kosten je",
    "Stra\xDF" "enklasse, den Kraftstoffpreis, die gezeigten Regionen und die",
    "Sprache der Ortsnamen. Beim Beenden merkt sich ZOMA Ma\xDFstab,",
    "Mittelpunkt und Einstellungen.",
    "",
    "     Wir w\xFCnschen Ihnen eine gute Fahrt!",
    "",
    "                                                   Ihr ZOMA-Team",
};

// Slovak.
constexpr std::string_view SlovakLetter[] = {
    "Mil\xFD pou\x9E\xEDvate\xBE,",
    "",
    "     \xEF" "akujeme, \x9E" "e ste si vybrali ZOMA, cestn\xFA mapu a pl\xE1nova\xE8 tr\xE1s pre",
    "Rumunsko, Ma\xEF" "arsko a Slovensko. Tento list v\xE1m v nieko\xBEk\xFD" "ch riadkoch",
    "povie, \xE8o program dok\xE1\x9E" "e a ako za\xE8" "a\x9D.",
    "",
    "     Mapa sa zobrazuje v deviatich mierkach, od 1:10 000 000 po",
    "1:25 000. Cesty s\xFA kreslen\xE9 pod\xBE" "a triedy, obce a mest\xE1 pod\xBE" "a ve\xBEkosti.",
    "Pr\xEDkazmi \"Zv\xE4" "csenie\" a \"Zmensenie\" v ponuke \"Mapa\" (alebo kl\xE1vesmi +",
    "a -) men\xEDte mierku; ke\xEF my\x9Aou natiahnete na mape obd\xE5\x9Enik, ZOMA",
    "zv\xE4\xE8\x9A\xED pr\xE1ve ohrani\xE8" "en\xFA \xE8" "as\x9D. Kliknut\xEDm na n\xE1zov v stavovom riadku",
    "vyberiete nov\xFD stred, kliknut\xEDm na mierku meriate vzdialenosti.",
    "",
    "     Pre trasu vyberte v ponuke \"Trasa\" pr\xEDkaz \"Zaciatok\" a kliknite",
    "bl\xEDzko miesta odchodu; potom, ak chcete, \"Medzist\xE1tie\" (najviac",
    "desa\x9D) a nakoniec \"Konecny bod\". N\xE1zvy miest m\xF4\x9E" "ete aj nap\xEDsa\x9D:",
    "pr\xEDkaz \"Nov\xE1 trasa\" otvor\xED zoznam bodov trasy. Potom si vy\x9Eiadajte",
    "trasu \"Najkrats\xED\", \"Najr\xFD" "chlejs\xED\" alebo \"Najlacnejs\xED\".",
    "",
    "     ZOMA nakresl\xED trasu do mapy, s vlajo\xE8kami na oboch koncoch, a",
    "vyp\xED\x9A" "e ju po \xFAsekoch: miesto, kilometre, \xE8" "as, spotreba a \xE8\xEDslo",
    "cesty, so s\xFA\xE8tami pod\xBE" "a tried ciest. Mapu aj zoznam m\xF4\x9E" "ete",
    "vytla\xE8i\x9D; mapa sa zmest\xED na jednu stranu na \x9A\xEDrku.",
    "",
    "     V ponuke \"Nastavenia\" zvol\xEDte farby, \xE8iary a p\xEDsmo mapy,",
    "priemern\xFA r\xFD" "chlos\x9D, spotrebu a n\xE1klady pre ka\x9E" "d\xFA triedu ciest, cenu",
    "paliva, zobrazen\xE9 oblasti a jazyk n\xE1zvov. Pri ukon\xE8" "en\xED si ZOMA",
    "zapam\xE4t\xE1 mierku, stred a nastavenia.",
    "",
    "     Prajeme v\xE1m \x9A\x9D" "astn\xFA cestu!",
    "",
    "                                                   V\xE1\x9A t\xEDm ZOMA",
};
// clang-format on

}  // namespace

// The span points straight at the constant array, and its entries at string literals, so nothing
// is copied or freed and the result stays valid while the program runs. The length comes from the
// array itself, so adding or removing a line needs no count to be updated. Code page 1250 has one
// byte per letter, so an entry's size() is also its number of characters: "Drag\xE3 utilizator,"
// has 17. The national bytes are not UTF-8 and must be converted from code page 1250 before Qt
// shows them.
std::span<const std::string_view> IntroLetter(int textSet) {
  // The four letters state the same facts in their own words: nine scales from 1:10,000,000 to
  // 1:25,000, the + and - keys, at most ten intermediate points. When one of these changes, all
  // four arrays have to change together. The way of writing numbers differs: Romanian and German
  // group the digits with dots, Hungarian and Slovak with blanks.
  switch (textSet) {
    // Romanian depends on the right code page: \xFE is a t with cedilla and \xE3 an a with breve
    // in 1250, but a thorn and an a with tilde in Latin-1. Reading the bytes as Latin-1 would
    // still give text, just with wrong letters, and no error would report it.
    case 0: return RomanianLetter;
    // Hungarian has the same trap in two letters: \xF5 and \xFB are o and u with double acute in
    // code page 1250, but o with tilde and u with circumflex in Latin-1. The other accented vowels
    // have equal codes in both, so a wrong conversion shows only in words such as
    // "billenty\xFBvel".
    case 1: return HungarianLetter;
    // The German bytes \xE4, \xF6, \xFC and \xDF mean the same letters in code page 1250 and
    // Latin-1, so this letter looks right even after a wrong conversion; check a conversion with
    // one of the other three. Sharp s is often followed by e and then needs the broken literal, as
    // in "Stra\xDF" "en", while "Ma\xDFstab" needs none because s is not a hex digit.
    case 2: return GermanLetter;
    // Slovak also uses bytes from 0x80 to 0x9F, such as \x9A, \x9D and \x9E for s, t and z with
    // caron. ISO 8859-2 has control codes there, so even that closely related Central European set
    // would lose these letters. Escapes in a row, as in "zv\xE4\xE8\x9A\xED", need no break
    // between them because the backslash ends the one before.
    case 3: return SlovakLetter;
    // Any other number, negative ones included, gives a span of size 0. A loop over it simply runs
    // no times, but taking its first entry is not allowed, so a caller that indexes must test
    // empty() first.
    default: return {};
  }
}
