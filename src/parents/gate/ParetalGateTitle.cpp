/*
 * Picks the title from a table built into the code and puts it, with a matching font, in the
 * `Text` on the component's object. Waking subscribes `LocalizeTitle` to language changes and runs
 * it once. Each run reads the current language afresh, so nothing about the language is stored
 * between runs.
 */
#include "parents/gate/ParetalGateTitle.h"

#include <map>
#include <string_view>

#include "engine/content/Schema.h"
#include "engine/core/Letters.h"
#include "engine/localization/Localization.h"
#include "engine/text/Text.h"

namespace ParentalGateMathUtils {
namespace {

// Keys are matched whole and with their case: "pt-BR" has its own entry, while a code such as
// "de-AT" does not fall back to "de" but to English. The "en" entry must stay, because `at` throws
// if the fallback is missing.
const std::map<std::string_view, std::string_view> quitGameLocalization = {
    {"ar", "ﺔﻌﺑﺎﺘﻤﻠﻟ ﺔﻠﻜﺸﻤﻟﺍ ﻞﺣ"},
    {"bg", "Решете задачата, за да продължите"},
    {"ca", "Resol el problema per continuar"},
    {"cs", "Vyřešte problém a pokračujte"},
    {"da", "Løs problemet for at fortsætte"},
    {"de", "Lösen Sie das Problem, um fortzufahren"},
    {"el", "Επίλυση του προβλήματος και συνέχεια"},
    {"en", "Solve the problem to continue"},
    {"es", "Resuelve el problema para continuar"},
    {"et", "Jätkamiseks lahendage probleem"},
    {"fi", "Ratkaise ongelma jatkaaksesi"},
    {"fr", "Résoudre le problème pour continuer"},
    {"he", "ךישמהל ידכ היעבה תא ורתפ"},
    {"hi", "जारी रखने के लिए यह समस्या हल करें"},
    {"hr", "Riješite problem za nastavak"},
    {"hu", "A folytatáshoz oldja meg a problémát"},
    {"id", "Pecahkan masalah untuk melanjutkan"},
    {"it", "Risolvi il problema per proseguire"},
    {"ja", "問題を解決して続行"},
    {"ko", "계속하려면 문제를 푸세요"},
    {"lt", "Išspręskite problemą, kad galėtumėte tęsti"},
    {"lv", "Atrisiniet problēmu, lai varētu turpināt"},
    {"ms", "Selesaikan masalah ini untuk meneruskan"},
    {"nb", "Løs problemet for å fortsette"},
    {"nl", "Los het probleem op om door te gaan"},
    {"pl", "Rozwiąż problem, aby kontynuować"},
    {"pt", "Resolver o problema para continuar"},
    {"pt-BR", "Resolva o problema para continuar"},
    {"ro", "Rezolvați problema pentru a continua"},
    {"ru", "Решите задачу, чтобы продолжить"},
    {"sk", "Ak chcete pokračovať, vyriešte problém"},
    {"sl", "Za nadaljevanje rešite problem"},
    {"sr", "Rešiti problem da biste nastavili"},
    {"sv", "Lösa problemet för att fortsätta"},
    {"th", "แก้ไขปัญหาเพื่อดำเนินการต่อ"},
    {"tl", "Lutasin ang problema upang makapagpatuloy"},
    {"tr", "Devam etmek için sorunu çözümü"},
    {"uk", "Вирішити проблему для того, щоб продовжити"},
    {"vi", "Giải quyết vấn đề để tiếp tục"},
    {"zh", "解决问题，继续前进"},
    {"zh-CN", "解决问题，继续前进"},
    {"zh-TW", "解決問題，繼續前進"},
};

}  // namespace

void ParetalGateTitle::Describe(Schema<ParetalGateTitle>& schema) {
  schema.Field("fontGeneral", &ParetalGateTitle::fontGeneral);
  schema.Field("fontThai", &ParetalGateTitle::fontThai);
  schema.Action("LocalizeTitle", &ParetalGateTitle::LocalizeTitle);
}

std::string ParetalGateTitle::GetDefaultLanguageQuitTitle() {
  const std::string code = Localization::CurrentLanguageCode();
  return std::string(quitGameLocalization.at(quitGameLocalization.contains(code) ? code : "en"));
}

// The subscription covers later changes only; without the direct call the title would keep its old
// text until the language next changed.
void ParetalGateTitle::WhenAwake() {
  Localization::LanguageChanged().Subscribe(this, &ParetalGateTitle::LocalizeTitle);
  LocalizeTitle();
}

void ParetalGateTitle::LocalizeTitle() {
  Text& title = *Owner().Find<Text>();
  // The font goes by the language's name, lowercased so that "Thai" matches too, while the text
  // goes by its code.
  title.SetFont(LowerCase(Localization::CurrentLanguage()) == "thai" ? fontThai : fontGeneral);
  // Set for every language. A new entry in a right-to-left script has to be stored as the Arabic
  // and Hebrew ones are, with its letters already in the order they are drawn.
  title.SetDisplayOrder(true);
  title.SetText(GetDefaultLanguageQuitTitle());
}

}  // namespace ParentalGateMathUtils
