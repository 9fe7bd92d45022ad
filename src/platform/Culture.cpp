/*
 * Keeps one hyphenated language tag and works out its parts and three-letter codes from it at each
 * call. The constructor replaces withdrawn language codes before storing the tag, so the other
 * methods read the current ones. Region and Language cut the tag at its hyphens, and the
 * three-letter methods look those parts up in fixed tables, with a fallback code when there is no
 * match.
 */
#include "platform/Culture.h"

#include <algorithm>
#include <map>

#include "engine/localization/Language.h"

namespace platform {

Culture::Culture(std::string_view tag) : _tag(engine::WithCurrentLanguageCode(tag)) {}

Culture Culture::FromSystemName(std::string_view name) {
  // Cuts off the encoding and the modifier: "pt_BR.UTF-8" becomes "pt_BR", and "sr_RS@latin"
  // becomes "sr_RS". A name with neither is kept whole, since substr accepts npos as its length.
  std::string tag(name.substr(0, name.find_first_of(".@")));
  // Tested after the cut, so that "C.UTF-8" counts as "C" too.
  if (tag.empty() || tag == "C" || tag == "POSIX") {
    return Culture();
  }
  std::ranges::replace(tag, '_', '-');
  return Culture(tag);
}

std::string Culture::Language() const {
  return _tag.substr(0, _tag.find('-'));
}

std::string Culture::Region() const {
  // Returns the first two-character part after the language. For "sr-Latn-RS" it passes over
  // "Latn" and returns "RS"; "es-419" has no such part and gives an empty text. On the last part
  // dash is npos, and substr stops at the end of the tag.
  for (size_t dash = _tag.find('-'); dash != std::string::npos;) {
    const size_t start = dash + 1;
    dash = _tag.find('-', start);
    std::string part = _tag.substr(start, dash - start);
    if (part.size() == 2) {
      return part;
    }
  }
  return {};
}

std::string Culture::ThreeLetterRegion() const {
  // Each entry is a space, two letters, a colon and three letters. Every line starts with a space,
  // so entries stay separated where the literals join.
  constexpr std::string_view kCodes =
      " AD:AND AE:ARE AF:AFG AG:ATG AI:AIA AL:ALB AM:ARM AO:AGO AQ:ATA AR:ARG AS:ASM AT:AUT AU:AUS"
      " AW:ABW AX:ALA AZ:AZE BA:BIH BB:BRB BD:BGD BE:BEL BF:BFA BG:BGR BH:BHR BI:BDI BJ:BEN BL:BLM"
      " BM:BMU BN:BRN BO:BOL BQ:BES BR:BRA BS:BHS BT:BTN BV:BVT BW:BWA BY:BLR BZ:BLZ CA:CAN CC:CCK"
      " CD:COD CF:CAF CG:COG CH:CHE CI:CIV CK:COK CL:CHL CM:CMR CN:CHN CO:COL CR:CRI CU:CUB CV:CPV"
      " CW:CUW CX:CXR CY:CYP CZ:CZE DE:DEU DJ:DJI DK:DNK DM:DMA DO:DOM DZ:DZA EC:ECU EE:EST EG:EGY"
      " EH:ESH ER:ERI ES:ESP ET:ETH FI:FIN FJ:FJI FK:FLK FM:FSM FO:FRO FR:FRA GA:GAB GB:GBR GD:GRD"
      " GE:GEO GF:GUF GG:GGY GH:GHA GI:GIB GL:GRL GM:GMB GN:GIN GP:GLP GQ:GNQ GR:GRC GS:SGS GT:GTM"
      " GU:GUM GW:GNB GY:GUY HK:HKG HM:HMD HN:HND HR:HRV HT:HTI HU:HUN ID:IDN IE:IRL IL:ISR IM:IMN"
      " IN:IND IO:IOT IQ:IRQ IR:IRN IS:ISL IT:ITA JE:JEY JM:JAM JO:JOR JP:JPN KE:KEN KG:KGZ KH:KHM"
      " KI:KIR KM:COM KN:KNA KP:PRK KR:KOR KW:KWT KY:CYM KZ:KAZ LA:LAO LB:LBN LC:LCA LI:LIE LK:LKA"
      " LR:LBR LS:LSO LT:LTU LU:LUX LV:LVA LY:LBY MA:MAR MC:MCO MD:MDA ME:MNE MF:MAF MG:MDG MH:MHL"
      " MK:MKD ML:MLI MM:MMR MN:MNG MO:MAC MP:MNP MQ:MTQ MR:MRT MS:MSR MT:MLT MU:MUS MV:MDV MW:MWI"
      " MX:MEX MY:MYS MZ:MOZ NA:NAM NC:NCL NE:NER NF:NFK NG:NGA NI:NIC NL:NLD NO:NOR NP:NPL NR:NRU"
      " NU:NIU NZ:NZL OM:OMN PA:PAN PE:PER PF:PYF PG:PNG PH:PHL PK:PAK PL:POL PM:SPM PN:PCN PR:PRI"
      " PS:PSE PT:PRT PW:PLW PY:PRY QA:QAT RE:REU RO:ROU RS:SRB RU:RUS RW:RWA SA:SAU SB:SLB SC:SYC"
      " SD:SDN SE:SWE SG:SGP SH:SHN SI:SVN SJ:SJM SK:SVK SL:SLE SM:SMR SN:SEN SO:SOM SR:SUR SS:SSD"
      " ST:STP SV:SLV SX:SXM SY:SYR SZ:SWZ TC:TCA TD:TCD TF:ATF TG:TGO TH:THA TJ:TJK TK:TKL TL:TLS"
      " TM:TKM TN:TUN TO:TON TR:TUR TT:TTO TV:TUV TW:TWN TZ:TZA UA:UKR UG:UGA UM:UMI US:USA UY:URY"
      " UZ:UZB VA:VAT VC:VCT VE:VEN VG:VGB VI:VIR VN:VNM VU:VUT WF:WLF WS:WSM YE:YEM YT:MYT ZA:ZAF"
      " ZM:ZMB ZW:ZWE";
  // "BR" makes the key " BR:", and the three characters after it are "BRA". The space matters for
  // an empty region: ":" alone would match the first entry and give "AND", while " :" occurs
  // nowhere and gives "ZZZ". The search is case-sensitive.
  const std::string key = " " + Region() + ":";
  const size_t found = kCodes.find(key);
  return found == std::string_view::npos ? "ZZZ"
                                         : std::string(kCodes.substr(found + key.size(), 3));
}

std::string Culture::ThreeLetterLanguage() const {
  static const std::map<std::string, std::string> kCodes = {
      {"ar", "ara"}, {"bg", "bul"}, {"ca", "cat"}, {"cs", "ces"}, {"da", "dan"}, {"de", "deu"},
      {"el", "ell"}, {"en", "eng"}, {"es", "spa"}, {"et", "est"}, {"fi", "fin"}, {"fr", "fra"},
      {"he", "heb"}, {"hi", "hin"}, {"hr", "hrv"}, {"hu", "hun"}, {"id", "ind"}, {"in", "ind"},
      {"it", "ita"}, {"iw", "heb"}, {"ja", "jpn"}, {"ko", "kor"}, {"lt", "lit"}, {"lv", "lav"},
      {"ml", "mal"}, {"ms", "msa"}, {"nb", "nob"}, {"ne", "nep"}, {"nl", "nld"}, {"no", "nor"},
      {"pl", "pol"}, {"pt", "por"}, {"ro", "ron"}, {"ru", "rus"}, {"sk", "slk"}, {"sl", "slv"},
      {"sr", "srp"}, {"sv", "swe"}, {"th", "tha"}, {"tl", "tgl"}, {"tr", "tur"}, {"uk", "ukr"},
      {"vi", "vie"}, {"zh", "zho"}};
  std::string language = Language();
  // A three-letter language such as "fil" is returned as it is, without a check against the table.
  if (language.size() == 3) {
    return language;
  }
  const auto code = kCodes.find(language);
  return code != kCodes.end() ? code->second : "und";
}

}  // namespace platform
