/*
 * Holds the introduction letter in four languages as UTF-8 line tables and hands out the one asked
 * for in code page 1250. The first call of IntroLetter converts all four tables into static
 * Cp1250Letter objects, and later calls only pick one of them by index. Each object owns its
 * converted strings together with a list of views on them, and the caller gets a span over those
 * views, so nothing is copied per call. The span and its text therefore stay usable until the
 * statics are destroyed at program exit. An index outside the four languages gives an empty span.
 */
#include "app/intro_letters.h"

#include <string>
#include <vector>

#include "engine/datafiles/cp1250_unicode.h"

// The letters of the introduction pages, one line per entry, in UTF-8. Lines stay within about
// 72 characters so that they fit the page right of its margin in the Central European font at
// 10 points.

namespace {

// clang-format off
// Romanian.
constexpr std::string_view RomanianLetter[] = {
    "Dragă utilizator,",
    "",
    "     Vă mulţumim că aţi ales ZOMA, harta rutieră şi planificatorul de",
    "itinerarii pentru România, Ungaria şi Slovacia. Scrisoarea aceasta vă",
    "spune în câteva rânduri ce ştie programul şi cum să începeţi.",
    "",
    "     Harta se vede la nouă scări, de la 1:10.000.000 până la 1:25.000.",
    "Drumurile sunt desenate după clasa lor, localităţile după mărimea lor.",
    "Cu \"Măreste\" şi \"Micsorează\" din meniul \"Harta\" (sau cu tastele + şi -)",
    "schimbaţi scara; dacă trageţi cu mouse-ul un dreptunghi pe hartă,",
    "ZOMA măreşte exact partea încadrată. Un clic pe numele din bara de",
    "stare alege un nou centru, un clic pe scara grafică măsoară distanţe.",
    "",
    "     Pentru un itinerar alegeţi din meniul \"Itinerar\" comanda \"Punct",
    "initial\" şi faceţi clic lângă localitatea de plecare; apoi, dacă",
    "vreţi, \"Punct intermediar\" (cel mult zece) şi la sfârşit \"Punct",
    "final\". Puteţi şi scrie numele localităţilor: comanda \"Nou\" deschide",
    "lista punctelor de trecere. Apoi cereţi drumul \"Cel mai scurt\", \"Cel",
    "mai rapid\" sau \"Cel mai ieftin\".",
    "",
    "     ZOMA desenează itinerarul pe hartă, cu steguleţe la capete, şi îl",
    "listează pe etape: localitate, kilometri, timp, consum şi numărul",
    "drumului, cu totalurile pe clase de drum. Harta şi lista se pot",
    "tipări; harta încape pe o singură pagină aşezată orizontal.",
    "",
    "     În \"Setări\" alegeţi culorile, liniile şi literele hărţii, viteza",
    "medie, consumul şi costurile pe fiecare clasă de drum, preţul",
    "carburantului, regiunile afişate şi limba denumirilor. La ieşire",
    "ZOMA îşi aminteşte scara, centrul şi setările.",
    "",
    "     Vă dorim drum bun şi călătorii plăcute!",
    "",
    "                                                   Echipa ZOMA",
};

// Hungarian.
constexpr std::string_view HungarianLetter[] = {
    "Kedves Felhasználó!",
    "",
    "     Köszönjük, hogy a ZOMA-t választotta: Románia, Magyarország és",
    "Szlovákia úttérképét és útvonaltervezőjét. Ez a levél néhány sorban",
    "elmondja, mit tud a program, és hogyan kezdjen hozzá.",
    "",
    "     A térkép kilenc léptékben látható, 1:10 000 000-tól 1:25 000-ig.",
    "Az utakat osztályuk, a településeket nagyságuk szerint rajzolja.",
    "A \"Térkép\" menü \"Nagyít\" és \"Kicsinyít\" parancsával (vagy a + és a -",
    "billentyűvel) léptéket vált; ha az egérrel téglalapot húz a térképre,",
    "a ZOMA éppen a bekeretezett részt nagyítja ki. Az állapotsor",
    "helységnevére kattintva új középpontot választ, a léptékvonalzóra",
    "kattintva távolságot mér.",
    "",
    "     Útvonalhoz válassza az \"Útvonal\" menü \"Kezdôpont\" parancsát, és",
    "kattintson az indulás helye közelében; utána, ha kell, \"Közbeesô\"",
    "pontokat (legfeljebb tízet), végül a \"Végpont\" parancsot. A helységek",
    "nevét be is írhatja: az \"Új útvonal\" parancs megnyitja az útpontok",
    "listáját. Ezután kérje a \"Legrövidebb\", a \"Leggyorsabb\" vagy a",
    "\"Legolcsóbb\" utat.",
    "",
    "     A ZOMA a térképre rajzolja az útvonalat, két végén zászlóval, és",
    "szakaszonként felsorolja: helység, kilométer, idő, fogyasztás és",
    "útszám, útosztályonkénti összesítéssel. A térkép és a lista",
    "kinyomtatható; a térkép egyetlen fekvő oldalra kerül.",
    "",
    "     A \"Beállítások\" között megadhatja a térkép színeit, vonalait és",
    "betűit, az átlagsebességet, a fogyasztást és a költségeket",
    "útosztályonként, az üzemanyag árát, a mutatott tájakat és a nevek",
    "nyelvét. Kilépéskor a ZOMA megjegyzi a léptéket, a középpontot és a",
    "beállításokat.",
    "",
    "     Jó utat és kellemes utazást kívánunk!",
    "",
    "                                                   A ZOMA csapata",
};

// German.
constexpr std::string_view GermanLetter[] = {
    "Liebe Benutzerin, lieber Benutzer,",
    "",
    "     vielen Dank, dass Sie sich für ZOMA entschieden haben, die",
    "Straßenkarte und den Routenplaner für Rumänien, Ungarn und die",
    "Slowakei. Dieser Brief erzählt Ihnen in wenigen Zeilen, was das",
    "Programm kann und wie Sie beginnen.",
    "",
    "     Die Karte zeigt neun Maßstäbe, von 1:10.000.000 bis 1:25.000.",
    "Straßen werden nach ihrer Klasse gezeichnet, Orte nach ihrer Größe.",
    "Mit \"Vergrößern\" und \"Verkleinern\" im Menü \"Karte\" (oder mit den",
    "Tasten + und -) wechseln Sie den Maßstab; ziehen Sie mit der Maus ein",
    "Rechteck auf die Karte, so vergrößert ZOMA genau diesen Ausschnitt.",
    "Ein Klick auf den Ortsnamen in der Statuszeile wählt einen neuen",
    "Mittelpunkt, ein Klick auf die Maßstabsleiste misst Entfernungen.",
    "",
    "     Für eine Route wählen Sie im Menü \"Route\" den Befehl \"Startort",
    "wählen\" und klicken in die Nähe des Abfahrtsortes; danach, wenn Sie",
    "möchten, \"Routenpunkte wählen\" (höchstens zehn) und zuletzt \"Zielort",
    "wählen\". Sie können die Ortsnamen auch eintippen: \"Neue Route\" öffnet",
    "die Liste der Routenpunkte. Dann verlangen Sie die \"Kürzeste Route\",",
    "die \"Schnellste Route\" oder die \"Billigste Route\".",
    "",
    "     ZOMA zeichnet die Route mit Fähnchen an beiden Enden in die Karte",
    "und listet sie Abschnitt für Abschnitt auf: Ort, Kilometer, Zeit,",
    "Verbrauch und Straßennummer, mit Summen je Straßenklasse. Karte und",
    "Liste lassen sich drucken; die Karte passt auf eine Seite im",
    "Querformat.",
    "",
    "     Unter \"Einstellungen\" wählen Sie Farben, Linien und Schriften der",
    "Karte, Durchschnittsgeschwindigkeit, Verbrauch und Kosten je",
    "Straßenklasse, den Kraftstoffpreis, die gezeigten Regionen und die",
    "Sprache der Ortsnamen. Beim Beenden merkt sich ZOMA Maßstab,",
    "Mittelpunkt und Einstellungen.",
    "",
    "     Wir wünschen Ihnen eine gute Fahrt!",
    "",
    "                                                   Ihr ZOMA-Team",
};

// Slovak.
constexpr std::string_view SlovakLetter[] = {
    "Milý používateľ,",
    "",
    "     ďakujeme, že ste si vybrali ZOMA, cestnú mapu a plánovač trás pre",
    "Rumunsko, Maďarsko a Slovensko. Tento list vám v niekoľkých riadkoch",
    "povie, čo program dokáže a ako začať.",
    "",
    "     Mapa sa zobrazuje v deviatich mierkach, od 1:10 000 000 po",
    "1:25 000. Cesty sú kreslené podľa triedy, obce a mestá podľa veľkosti.",
    "Príkazmi \"Zväcsenie\" a \"Zmensenie\" v ponuke \"Mapa\" (alebo klávesmi +",
    "a -) meníte mierku; keď myšou natiahnete na mape obdĺžnik, ZOMA",
    "zväčší práve ohraničenú časť. Kliknutím na názov v stavovom riadku",
    "vyberiete nový stred, kliknutím na mierku meriate vzdialenosti.",
    "",
    "     Pre trasu vyberte v ponuke \"Trasa\" príkaz \"Zaciatok\" a kliknite",
    "blízko miesta odchodu; potom, ak chcete, \"Medzistátie\" (najviac",
    "desať) a nakoniec \"Konecny bod\". Názvy miest môžete aj napísať:",
    "príkaz \"Nová trasa\" otvorí zoznam bodov trasy. Potom si vyžiadajte",
    "trasu \"Najkratsí\", \"Najrýchlejsí\" alebo \"Najlacnejsí\".",
    "",
    "     ZOMA nakreslí trasu do mapy, s vlajočkami na oboch koncoch, a",
    "vypíše ju po úsekoch: miesto, kilometre, čas, spotreba a číslo",
    "cesty, so súčtami podľa tried ciest. Mapu aj zoznam môžete",
    "vytlačiť; mapa sa zmestí na jednu stranu na šírku.",
    "",
    "     V ponuke \"Nastavenia\" zvolíte farby, čiary a písmo mapy,",
    "priemernú rýchlosť, spotrebu a náklady pre každú triedu ciest, cenu",
    "paliva, zobrazené oblasti a jazyk názvov. Pri ukončení si ZOMA",
    "zapamätá mierku, stred a nastavenia.",
    "",
    "     Prajeme vám šťastnú cestu!",
    "",
    "                                                   Váš tím ZOMA",
};
// clang-format on

// A letter's lines in code page 1250, the page's text, converted once and kept for the run.
class Cp1250Letter {
 public:
  // Takes a span because the four tables differ in length. Each table entry gives exactly one
  // converted line, the empty ones included, so blank lines between paragraphs and the leading
  // spaces that indent text survive as entries of their own. In the code page each letter is one
  // byte: "Dragă utilizator," takes 18 bytes in UTF-8 but 17 after conversion. New text has to
  // keep to letters that code page 1250 contains; for Romanian that means ş and ţ with a cedilla,
  // as the table has them, since the forms with a comma below are not in it.
  explicit Cp1250Letter(std::span<const std::string_view> utf8) {
    for (std::string_view line : utf8) lines_.push_back(Utf8ToCp1250(line));
    // The views are taken once every line is in place: a vector that grows moves its strings.
    for (const std::string& line : lines_) views_.emplace_back(line);
  }
  // The span points into views_, so it is valid only as long as this object lives and views_ is
  // not changed. Calling it on a temporary Cp1250Letter would leave the caller with dangling
  // views.
  std::span<const std::string_view> Lines() const { return views_; }

 private:
  // Owns the characters that views_ refers to. Nothing may add, remove or edit a line after the
  // constructor: a short string can keep its characters inside the string object itself, so even
  // moving one to another address would invalidate its view.
  std::vector<std::string> lines_;
  // One view per entry of lines_, in the same order, kept because the callers take a span of
  // string_view and a vector of std::string cannot be passed as one. The implicit copy constructor
  // would copy these views unchanged, still pointing into the source object's strings, so a
  // Cp1250Letter must not be copied from an object that dies first.
  std::vector<std::string_view> views_;
};

}  // namespace

// textSet picks the language: 0 Romanian, 1 Hungarian, 2 German, 3 Slovak. The caller receives
// views it does not own and must not free.
std::span<const std::string_view> IntroLetter(int textSet) {
  // The order of the entries is what gives textSet its meaning, so reordering them changes the
  // language shown for a number. As a function-local static the array is built once, on the first
  // call, even when several threads arrive together. Each element is constructed directly in its
  // place from the initializer, without a copy, which keeps its views pointing at its own strings.
  static const Cp1250Letter letters[] = {Cp1250Letter(RomanianLetter), Cp1250Letter(HungarianLetter),
                                         Cp1250Letter(GermanLetter), Cp1250Letter(SlovakLetter)};
  // The bound 3 is the last index of letters and has to change together with the array: a fifth
  // entry would stay unreachable at index 4 until it is raised, and raising it alone would read
  // past the end. For -1 or 4 the result is a span of size 0, so a loop over the lines simply does
  // nothing.
  if (textSet < 0 || textSet > 3) return {};
  // The array is static, so the span outlives this call; repeated calls with the same textSet
  // return the same views.
  return letters[textSet].Lines();
}
