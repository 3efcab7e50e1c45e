// The letters of the four languages as today's keyboard layouts of the region type them (ro std,
// sk, hu, de: key events carrying Unicode text, as the X server gives them) count as the data's
// letters in every mode of the place picker: typed into the list (all-regions and region modes)
// and into the syllable box, as a key or as the input method commits a letter composed from a
// dead key, and the same letter clicked in the letter list. Comma-below ș ț are the
// data's cedilla ş ţ, the capital sharp s its ß, and Slovak ľ ĺ, which the data has no place
// for, the l it writes.
#include <gtest/gtest.h>

#include <QCoreApplication>
#include <QInputMethodEvent>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QRadioButton>
#include <functional>
#include <string>
#include <vector>

#include "app/helyseg_form.h"
#include "engine/ce_text.h"
#include "engine/common.h"
#include "engine/datafiles/cp1250_unicode.h"
#include "engine/map_engine.h"
#include "platform/win/cp1250_qstring.h"
#include "tests/app/scripted_services.h"
#include "tests/fixtures/temp_dir.h"
#include "tools/dataset/data_set_builder.h"

namespace {

// Region 1 (Romanian, Hungarian, German), region 2 (Hungarian) and region 6 (Slovak, Hungarian),
// each with a name just after the wanted one, where a lost letter lands.
struct KeyboardWorld : ScriptedServices {
  TempDir Dir;
  ProgramDirScope Scope{Dir.Path()};
  MapEngine Map;

  KeyboardWorld() {
    DataSetBuilder data;
    RegionBuilder& r1 = data.Region(1);
    r1.Settlement(100, 100, {{'R', "Braşov"}, {'H', "Brassó"}, {'G', "Kronstadt"}});
    r1.Settlement(200, 100, {{'R', "Orăştie"}, {'H', "Szászváros"}, {'G', "Broos"}});
    r1.Settlement(300, 100, {{'R', "Orşova"}, {'H', "Orsova"}, {'G', "Orschowa"}});
    r1.Settlement(400, 100, {{'R', "Târgu Mureş"}, {'H', "Marosvásárhely"}, {'G', "Neumarkt"}});
    r1.Settlement(500, 100, {{'R', "Oradea"}, {'H', "Nagyvárad"}, {'G', "Großwardein"}});
    r1.Settlement(600, 100, {{'R', "Gropeni"}, {'H', "Gropény"}, {'G', "Gropen"}});
    RegionBuilder& r2 = data.Region(2);
    for (const char* name : {"Győr", "Tűzkő", "Ócsa"}) r2.Settlement(100, 100, {{'H', name}});
    // Šaľa and Veľký Krtíš as the data writes them.
    RegionBuilder& r6 = data.Region(6);
    r6.Settlement(100, 100, {{'S', "Šala"}, {'H', "Vágsellye"}});
    r6.Settlement(200, 100, {{'S', "Šahy"}, {'H', "Ipolyság"}});
    r6.Settlement(300, 100, {{'S', "Velký Krtíš"}, {'H', "Nagykürtös"}});
    r6.Settlement(400, 100, {{'S', "Velké Kapušany"}, {'H', "Nagykapos"}});
    data.Write(Dir.Path());

    Map.InitRegions();
    for (int r = 1; r <= RegionCount; ++r) {
      Map.Region(r).Shown = r == 1 || r == 2 || r == 6;
      Map.Region(r).Name = "Region " + std::to_string(r);
    }
    Map.Settings.SetDefaults();
    EXPECT_TRUE(Map.LoadShownRegions());
    Services.ProgramDir = Dir.Path().string() + "/";
  }

  void Run(std::function<void(THelysegForm&)> step) {
    THelysegForm form(Map, Services);
    Dialogs.Add([step](QDialog& d) {
      auto& f = static_cast<THelysegForm&>(d);
      step(f);
      f.btnCancel->click();
    });
    Dialogs.Run(form);
  }
};

// One key per character, with the character as the key's text, as the X server delivers what
// xdotool types through the layout.
void TypeKeys(QWidget* widget, const QString& text) {
  for (const QChar ch : text) {
    const int key = ch == u' ' ? int(Qt::Key_Space) : int(ch.toUpper().unicode());
    QKeyEvent press(QEvent::KeyPress, key, Qt::NoModifier, QString(ch));
    QCoreApplication::sendEvent(widget, &press);
  }
}

// A letter composed from a dead key and a letter (Slovak ó ď ĺ ŕ), as the input method commits it.
void Commit(QWidget* widget, const QString& text) {
  QInputMethodEvent commit;
  commit.setCommitString(text);
  QCoreApplication::sendEvent(widget, &commit);
}

void Backspace(QWidget* widget) {
  QKeyEvent press(QEvent::KeyPress, Qt::Key_Backspace, Qt::NoModifier, QStringLiteral("\b"));
  QCoreApplication::sendEvent(widget, &press);
}

std::string Selected(const QListWidget* list) {
  const QListWidgetItem* item = list->currentItem();
  return item ? Cp1250ToUtf8(TrimTrailingSpaces(QStringToCp1250(item->text()))) : "<none>";
}

std::vector<std::string> Listed(const QListWidget* list) {
  std::vector<std::string> names;
  for (int i = 0; i < list->count(); ++i)
    names.push_back(Cp1250ToUtf8(TrimTrailingSpaces(QStringToCp1250(list->item(i)->text()))));
  return names;
}

void ChooseRegionMode(THelysegForm& f, int regionItem, int languageItem) {
  f.radModItems[0]->click();
  f.radOrszagItems.at(static_cast<size_t>(regionItem))->click();
  f.radNyelvItems.at(static_cast<size_t>(languageItem))->click();
}

// The letters of a language as its layout types them, lower and upper case (Caps Lock), and the
// data's letter each of them counts as, upper-cased, in the same order.
struct LayoutLetters {
  const char* Layout;
  const char16_t* Typed;
  const char* DataLetters;       // UTF-8
  int RegionItem, LanguageItem;  // the region mode whose alphabet holds them
};

const LayoutLetters Layouts[] = {
    {"ro std", u"ăâîșțĂÂÎȘȚ", "ĂÂÎŞŢĂÂÎŞŢ", 0, 0},
    {"ro cedilla (older layouts)", u"şţŞŢ", "ŞŢŞŢ", 0, 0},
    {"hu", u"áéíóöőúüűÁÉÍÓÖŐÚÜŰ", "ÁÉÍÓÖŐÚÜŰÁÉÍÓÖŐÚÜŰ", 1, 0},
    {"de", u"äöüßÄÖÜ\u1E9E", "ÄÖÜßÄÖÜß", 0, 2},
    {"sk", u"áäčďéíĺľňóôŕšťúýžÁÄČĎÉÍĹĽŇÓÔŔŠŤÚÝŽ", "ÁÄČĎÉÍLLŇÓÔŔŠŤÚÝŽÁÄČĎÉÍLLŇÓÔŔŠŤÚÝŽ", 2, 0},
};

}  // namespace

TEST(KeyboardLetters, EveryLetterOfTheFourLayoutsCountsAsTheDataLetterInEveryMode) {
  KeyboardWorld world;
  for (const LayoutLetters& layout : Layouts) {
    SCOPED_TRACE(layout.Layout);
    const QString typed = QString::fromUtf16(layout.Typed);
    const std::string data = Utf8ToCp1250(layout.DataLetters);
    ASSERT_EQ(static_cast<size_t>(typed.size()), data.size());
    world.Run([&](THelysegForm& f) {
      QInputMethodQueryEvent query(Qt::ImEnabled);
      QCoreApplication::sendEvent(f.lst, &query);
      EXPECT_TRUE(query.value(Qt::ImEnabled).toBool())
          << "the list asks for the input method, which composes dead keys";
      const auto eachLetter = [&](const std::function<void(const QString&, char)>& check) {
        for (qsizetype i = 0; i < typed.size(); ++i) {
          SCOPED_TRACE(typed.mid(i, 1).toStdString());
          check(typed.mid(i, 1), data[static_cast<size_t>(i)]);
        }
      };
      const auto typedInTheList = [&](const QString& key, char letter) {
        TypeKeys(f.lst, key);
        EXPECT_EQ(f.Search().Prefix(), std::string(1, letter));
        EXPECT_EQ(QStringToCp1250(f.lblBeirt->text()), std::string(1, letter));
        Backspace(f.lst);
        EXPECT_EQ(f.Search().Prefix(), "");
        Commit(f.lst, key);
        EXPECT_EQ(f.Search().Prefix(), std::string(1, letter)) << "through the input method";
        Backspace(f.lst);
      };
      // All regions (the dialog opens so), then the region mode of the layout's language.
      eachLetter(typedInTheList);
      ChooseRegionMode(f, layout.RegionItem, layout.LanguageItem);
      eachLetter(typedInTheList);
      // The letter list offers the data's letter, and a click gives what the key gave.
      eachLetter([&](const QString&, char letter) {
        if (static_cast<unsigned char>(letter) < 0x80) return;
        const auto items =
            f.lstSpeciBetuk->findItems(Cp1250ToQString(std::string(1, LowCaseCE(letter))), Qt::MatchExactly);
        ASSERT_EQ(items.size(), 1);
        f.lstSpeciBetukClick(f.lstSpeciBetuk->row(items.front()));
        EXPECT_EQ(f.Search().Prefix(), std::string(1, letter));
        Backspace(f.lst);
      });
      // The syllable box, typed into as well.
      f.radModItems[2]->click();
      eachLetter([&](const QString& key, char letter) {
        for (const auto& type : {TypeKeys, Commit}) {
          f.edtSzotag->clear();
          type(f.edtSzotag, key);
          EXPECT_EQ(QStringToCp1250(f.edtSzotag->text()), std::string(1, letter));
          EXPECT_EQ(f.Search().Prefix(), std::string(1, letter));
        }
      });
    });
  }
}

TEST(KeyboardLetters, NamesTypedOnTheRegionsLayoutsFindTheirPlaces) {
  struct Case {
    const char* Name;
    int Mode;                      // 0 region, 1 all regions, 2 syllable
    int RegionItem, LanguageItem;  // region mode only
    const char16_t* Typed;
    const char* Expected;  // the selected row (the first hit in syllable mode), as the data writes it
  };
  const Case cases[] = {
      {"ro std, comma-below ș", 1, 0, 0, u"brașov", "Braşov"},
      {"ro std, ă and ș", 1, 0, 0, u"orăștie", "Orăştie"},
      {"ro std, Caps Lock", 1, 0, 0, u"BRAȘOV", "Braşov"},
      {"ro std, Romanian names of region 1", 0, 0, 0, u"târgu mureș", "Târgu Mureş"},
      {"ro std, syllable", 2, 0, 0, u"mureș", "Târgu Mureş"},
      {"ro std, decomposed ș pasted", 2, 0, 0, u"mures\u0326", "Târgu Mureş"},
      {"de, capital sharp s", 1, 0, 0, u"GROẞW", "Großwardein"},
      {"de, German names of region 1", 0, 0, 2, u"großw", "Großwardein"},
      {"hu", 1, 0, 0, u"szászv", "Szászváros"},
      {"sk, ľ", 1, 0, 0, u"šaľa", "Šala"},
      {"sk, ľ and a blank", 1, 0, 0, u"veľký krtíš", "Velký Krtíš"},
      {"sk, Slovak names of region 6", 0, 2, 0, u"veľký", "Velký Krtíš"},
      {"sk, syllable", 2, 0, 0, u"ľký", "Velký Krtíš"},
      {"sk, Caps Lock Ľ", 2, 0, 0, u"ŠAĽA", "Šala"},
  };
  KeyboardWorld world;
  for (const Case& c : cases) {
    SCOPED_TRACE(c.Name);
    world.Run([&](THelysegForm& f) {
      const QString typed = QString::fromUtf16(c.Typed);
      if (c.Mode == 0) ChooseRegionMode(f, c.RegionItem, c.LanguageItem);
      if (c.Mode != 2) {
        TypeKeys(f.lst, typed);
        EXPECT_EQ(Selected(f.lst), c.Expected);
        return;
      }
      f.radModItems[2]->click();
      if (typed.contains(QChar(0x0326)))
        f.edtSzotag->setText(typed);
      else
        TypeKeys(f.edtSzotag, typed);
      f.btnSzotag->click();
      EXPECT_EQ(Listed(f.lst), std::vector<std::string>{c.Expected});
    });
  }
  EXPECT_TRUE(world.Messages.Messages.empty()) << "no \"no such place\" message";
}
