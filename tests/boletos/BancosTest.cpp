/*
 * Checks, bank by bank, what one standard title turns into: the nosso-número digit, the 25-digit
 * free field, the 44-digit bar code and the five slip boxes. TituloPadrao builds the title from a
 * bank code, InstanciarBanco gives the bank object whose free field is read directly, and formatar
 * collects the boxes through FormatarBoletoDoBanco. A table test takes that whole path for the
 * unchanged title; the tests after it change a few fields of the title, beneficiary or account and
 * repeat part of it. Titles are changed in place, so within a test the expectations depend on the
 * assignments above them.
 */
#include "BoletosTeste.h"
#include "boletos/blBancoRegras.h"
#include "boletos/blCobCodBar.h"
#include "boletos/blCobrancaRotinas.h"
#include "platform/base/Services.h"

#include <array>
#include <gtest/gtest.h>

namespace plant::boletos {
namespace {

using teste::BoletosTest;
using teste::MensagemDe;
using teste::TituloPadrao;

// Every bank on the same title (see TituloPadrao): its name, nosso-número digit, free field, the
// whole bar code and the five slip boxes, each box entering as "IN" (unchanged boxes keep it).
struct CasoBanco {
    const char* codigo;
    const char* nome;
    // Text, not a number: bank 021 answers two digits ("90"), and banks 329 and 457 can answer the
    // letter P.
    const char* digito;
    const char* campoLivre;
    // The 44 digits read as bank (3), currency 9, check digit (1), due-date factor (4), amount in
    // cents (10) and free field (25). For bank 001 that is 001, 9, 5, 9656, 0000123456 and then
    // the 25 digits of campoLivre.
    const char* codigoBarra;
    // In the order agenciaCodigo, nossoNumero, carteira, especie, uso, which the indexes 0 to 4 in
    // CadaBancoNoTituloPadrao rely on. Blanks count: some boxes are padded with spaces, such as "
    // USO " or "18 ".
    std::array<const char*, 5> boxes;
};

// Expected values are written out in full rather than computed, so a mistake in a shared helper
// such as Modulo11 shows up here. Rows may share a free field, as 212, 224 and 246 do, and still
// have different bar codes: the bank code changes and the check digit with it (21296, 22491 and
// 24691 at the start).
const CasoBanco casosBancos[] = {
    {"001",
     "Banco do Brasil SA",
     "9",
     "0000000000000001234567818",
     "00195965600001234560000000000000001234567818",
     {"0123-4/00112233-9", "00000000012345678", "18", "DM", "USO"}},
    {"004",
     "BANCO DO NORDESTE",
     "7",
     "0123045678902345678718000",
     "00499965600001234560123045678902345678718000",
     {"0123-4/0112233-9", "2345678-7", "18", "DM", "USO"}},
    {"021",
     "BANESTES",
     "90",
     "1234567800004567890402190",
     "02199965600001234561234567800004567890402190",
     {"0123/00000112233-9", "12345678-90", "18", "DM", "USO"}},
    {"033",
     "Santander",
     "9",
     "9011223300001234567890018",
     "03394965600001234569011223300001234567890018",
     {"0123/0112233", "000012345678-9", "018", "DM", "USO"}},
    {"104",
     "Caixa Econ. Federal",
     "9",
     "1122339000000000123456780",
     "10491965600001234561122339000000000123456780",
     {"0123/112233-9", "00000000012345678-9", "18", "RC", "USO"}},
    {"212",
     " Banco Original S/A",
     "6",
     "0123018123456700123456786",
     "21296965600001234560123018123456700123456786",
     {"00123/001122339", "01234/018/0012345678-6", "018", "DM", "USO"}},
    {"224",
     "BANCO FIBRA",
     "6",
     "0123018123456700123456786",
     "22491965600001234560123018123456700123456786",
     {"0123/0001122339", "0123/018/0012345678-6", "018", "DM", "  USO "}},
    {"237",
     "BRADESCO S.A.",
     "2",
     "0123180001234567804567890",
     "23797965600001234560123180001234567804567890",
     {"0123-4/0112233-9", "18/00012345678-2", "18", "DM", "  USO "}},
    {"246",
     "ABC do Brasil",
     "6",
     "0123018123456700123456786",
     "24691965600001234560123018123456700123456786",
     {"00123/001122339", "01234/018/0012345678-6", "018", "DM", "USO"}},
    {"275",
     "Banco Real S.A.",
     "5",
     "0123045678900000012345678",
     "27594965600001234560123045678900000012345678",
     {"0123/0456789-0", "000000012345678-5", "8", "", "USO"}},
    {"329",
     "QI SCD",
     "2",
     "0123180001234567804567890",
     "32992965600001234560123180001234567804567890",
     {"0123/0112233-9", "00012345678-2", "018", "DM", "0000USO"}},
    {"341",
     "Banco Itaú S.A.",
     "3",
     "0181234567830123567893000",
     "34192965600001234560181234567830123567893000",
     {"0123/12233-9", "018/12345678-3", "018", "DM", "USO"}},
    {"347",
     "SUDAMERIS",
     "5",
     "0123011223300000012345678",
     "34798965600001234560123011223300000012345678",
     {"0123.0112233.0", "0000012345678", "18", "05", "USO"}},
    {"356",
     "Banco Real ABN AMRO",
     "5",
     "0123045678950000012345678",
     "35692965600001234560123045678950000012345678",
     {"0123/0456789-7", "2345678", "18", "DM", "USO"}},
    {"399",
     "HSBC",
     "5",
     "0012345678501235678900001",
     "39991965600001234560012345678501235678900001",
     {"0123/56789-00", "0012345678-5", "IN", "", "USO"}},
    {"409",
     "UNIBANCO",
     "9",
     "0424031501234001234567892",
     "40998965600001234560424031501234001234567892",
     {"0123-4/112233-9", "1/00123456789/2", "18 ", "DM", "USO"}},
    {"422",
     "Banco Safra",
     "9",
     "7001230045678991234567892",
     "42295965600001234567001230045678991234567892",
     {"00123/00112233-9", "12345678-9", "18", "DM", "USO"}},
    {"453",
     "BANCO RURAL",
     "9",
     "0123123456789123456789000",
     "45398965600001234560123123456789123456789000",
     {"0123 01.0456789-0", "2345678-9", "CV", "DM", "0000000USO"}},
    {"457",
     "UY3",
     "2",
     "0123180001234567804567890",
     "45794965600001234560123180001234567804567890",
     {"0123-4/0112233-9", "18/00012345678-2", "18", "DM", "  USO "}},
    {"479",
     "Bank Boston",
     "9",
     "0001122330000001234567898",
     "47993965600001234560001122330000001234567898",
     {"0123/112233", "      12345678-9", "18 ", "DM", "USO"}},
    {"604",
     "BANCO INDUSTRIAL DO BRASIL",
     "6",
     "0123018123456700123456786",
     "60491965600001234560123018123456700123456786",
     {"01234/001122339", "01234/018/0012345678-6", "018", "DM", "USO"}},
    {"643",
     "Banco Pine S/A",
     "6",
     "0123018123456700123456786",
     "64391965600001234560123018123456700123456786",
     {"0123/0112233", "0123/018/00123456786", "018", "DM", "  USO "}},
    {"653",
     "Banco Indusval S. A. - Voiter",
     "2",
     "3000012345678000044550000",
     "65392965600001234563000012345678000044550000",
     {"0123/000112233-9", "12345678", "018", "DM", "USO"}},
    {"707",
     "DAYCOVAL",
     "6",
     "0123018123456700123456786",
     "70791965600001234560123018123456700123456786",
     {"0123-4/0112233-9", "01234/018/0012345678-6", "018", "DM", "  USO "}},
    {"745",
     "CITIBANK",
     "9",
     "3018001234567000123456789",
     "74597965600001234563018001234567000123456789",
     {"0123/001234567", "0012345678-9", "IN", "IN", "USO"}},
    {"748",
     "SICREDI",
     "8",
     "1812345678801230712233102",
     "74895965600001234561812345678801230712233102",
     {"0123.07.12233", "12/345678-8", "018", "DM", "0000USO"}},
    {"756",
     "SICOOB",
     "5",
     "8012318112233923456785100",
     "75691965600001234568012318112233923456785100",
     {"0123/1122339", "2345678", "8", "DM", "USO"}},
};

// A box that still holds "IN" after the call was not touched by the bank. Starting from an empty
// string would hide that, because some banks do blank a box: 399 empties especie but leaves
// carteira alone.
struct Boxes {
    QString agenciaCodigo = "IN", nossoNumero = "IN", carteira = "IN", especie = "IN", uso = "IN";
};

// FormatarBoletoDoBanco overwrites the boxes in place and tells them apart by position alone, so
// the fields must be passed in this order. A new Boxes for each call keeps the text of an earlier
// bank or setting out of the next result.
Boxes formatar(const TblTitulo& titulo) {
    Boxes b;
    FormatarBoletoDoBanco(titulo, b.agenciaCodigo, b.nossoNumero, b.carteira, b.especie, b.uso);
    return b;
}

// A fresh title per row keeps the banks independent. EXPECT instead of ASSERT lets the other
// values and rows be checked after a mismatch, and the trace names the bank in each failure.
TEST_F(BoletosTest, CadaBancoNoTituloPadrao) {
    for (const auto& c : casosBancos) {
        SCOPED_TRACE(c.codigo);
        auto titulo = TituloPadrao(c.codigo);
        EXPECT_EQ(titulo->Cedente().ContaBancaria().Banco().Nome(), QString::fromUtf8(c.nome));
        EXPECT_EQ(titulo->CalcularDigitoNossoNumero(), c.digito);
        // The digit computed on request and the one the title hands out must agree.
        EXPECT_EQ(titulo->DigitoNossoNumero(), c.digito);
        // The operation and the despacho value go together: both describe the call that will be
        // made on the returned object. The tests below use this same pair whenever they need the
        // free field.
        const auto banco =
            InstanciarBanco(c.codigo, OperacaoBanco::GetCampoLivreCodigoBarra, despacho::CodigoBarra);
        EXPECT_EQ(banco->GetCampoLivreCodigoBarra(*titulo), c.campoLivre);
        // Codigo is read through the title, not through the bank object above, so this also covers
        // the way from TblTitulo to its bank and the assembly of the digits before the free field.
        EXPECT_EQ(titulo->CodigoBarra()->Codigo, c.codigoBarra);
        const Boxes b = formatar(*titulo);
        EXPECT_EQ(b.agenciaCodigo, c.boxes[0]);
        EXPECT_EQ(b.nossoNumero, c.boxes[1]);
        EXPECT_EQ(b.carteira, c.boxes[2]);
        EXPECT_EQ(b.especie, c.boxes[3]);
        EXPECT_EQ(b.uso, c.boxes[4]);
    }
}

// Covers 24 of the 27 banks in the table; 104, 341 and 653 are not in the list. The message must
// carry both the code and the name, so that it tells which bank refused.
TEST_F(BoletosTest, BancosSemArquivosRecusamComCodigoENome) {
    const char* semArquivos[] = {"001", "004", "275", "356", "033", "453", "422", "399",
                                 "479", "409", "347", "745", "246", "212", "643", "021",
                                 "604", "707", "237", "748", "756", "224", "329", "457"};
    for (const char* codigo : semArquivos) {
        SCOPED_TRACE(codigo);
        const auto banco = InstanciarBanco(codigo, OperacaoBanco::GerarRemessa, despacho::GerarRemessa);
        // The collection and the lines stay empty, so the refusal has to come without any title or
        // return line to work on.
        TblCobranca cobranca;
        QStringList linhas;
        // The name is asked of the bank itself; its exact text is pinned by the table above, not
        // by this test.
        const QString nome = banco->GetNomeBanco();
        EXPECT_EQ(MensagemDe([&] { banco->GerarRemessa(cobranca, linhas); }),
                  QStringLiteral("Geração de arquivo remessa não está disponível para o banco %1 - %2")
                      .arg(codigo, nome));
        // The same object also answers for the return file, although it was requested for
        // GerarRemessa.
        EXPECT_EQ(MensagemDe([&] { banco->LerRetorno(cobranca, linhas); }),
                  QStringLiteral("Processamento de arquivo retorno não está disponível para o banco %1 - %2")
                      .arg(codigo, nome));
    }
}

// Bank 001 has two free-field forms, chosen by the length of CodigoConvenio. The title starts with
// the seven-character one and is then cut to six.
TEST_F(BoletosTest, Banco001ConvenioDe7Caracteres) {
    auto t = TituloPadrao("001");
    t->NossoNumero = "123";
    const auto banco = InstanciarBanco("001", OperacaoBanco::GetCampoLivreCodigoBarra, despacho::CodigoBarra);
    // Six zeros, the nosso número padded to 17 and the carteira as 18: 6 + 17 + 2 = 25. Agency and
    // account have no place in this form.
    EXPECT_EQ(banco->GetCampoLivreCodigoBarra(*t), "000000"
                                                   "00000000000000123"
                                                   "18");
    // With six characters the nosso número is padded to 11 and followed by the agency (4), the
    // beneficiary code 112233 padded to 8 and the carteira (2), which is 25 again.
    t->Cedente().CodigoConvenio = "123456";
    EXPECT_EQ(banco->GetCampoLivreCodigoBarra(*t), "00000000123"
                                                   "0123"
                                                   "00112233"
                                                   "18");
    // Only with this flag at 1 does the digit follow the number on the slip; the table shows bank
    // 001 printing the number alone.
    t->Cedente().ContaBancaria().ImprimirDigitoBoleto = 1;
    EXPECT_EQ(formatar(*t).nossoNumero, "00000000123-" + t->CalcularDigitoNossoNumero());
}

// A nosso número of seven digits keeps its length on the slip, while the eight digits of the
// standard title are padded to twelve there. In the free field both fill twelve places before the
// digit.
TEST_F(BoletosTest, Banco033FormaDe7Digitos) {
    auto t = TituloPadrao("033");
    t->NossoNumero = "1234567";
    const auto banco = InstanciarBanco("033", OperacaoBanco::GetCampoLivreCodigoBarra, despacho::CodigoBarra);
    const QString dv = t->CalcularDigitoNossoNumero();
    EXPECT_EQ(dv, Modulo11("1234567", 9));
    // The widths are 1 + 7 + 5 + 7 + 1 + 1 + 3 = 25: the five zeros bring the seven digits up to
    // twelve places.
    EXPECT_EQ(banco->GetCampoLivreCodigoBarra(*t), "9"
                                                   "0112233"
                                                   "00000"
                                                   "1234567" +
                                                       dv +
                                                       "0"
                                                       "018");
    EXPECT_EQ(formatar(*t).nossoNumero, "1234567-" + dv);
}

// The digit of bank 453 is what the weighted sum lacks to the next ten: a sum ending in 3 gives 7,
// and one ending in 0 gives 0, not 10.
TEST_F(BoletosTest, Banco453DigitoPelaSomaPonderada) {
    auto t = TituloPadrao("453");
    TblContaBancaria& conta = t->Cedente().ContaBancaria();
    // The agency and the contract fields enter the sum together with the nosso número. Setting all
    // of them to zero makes the sum 0, so the single 3 set later is the whole of the next sum.
    conta.CodigoAgencia = "0000";
    conta.TipoContrato = "00";
    conta.NumeroContrato = "0000000";
    conta.DigitoContrato = "0";
    t->NossoNumero = "0000000";
    EXPECT_EQ(t->CalcularDigitoNossoNumero(), "0"); // sum ending in 0
    conta.TipoContrato = "03";                      // 3 x weight 1 = 3
    EXPECT_EQ(t->CalcularDigitoNossoNumero(), "7"); // sum ending in 3
}

// The digit is 11 less the remainder: remainder 6 gives 5 and remainder 10 gives 1. Remainder 1
// would give 10, which does not fit one character, so the letter P stands for it.
TEST_F(BoletosTest, Bancos329E457RestoUmDaLetraP) {
    for (const char* codigo : {"329", "457"}) {
        SCOPED_TRACE(codigo);
        auto t = TituloPadrao(codigo);
        // A carteira of zeros adds nothing to the sum, which leaves the last digit of the nosso
        // número, with weight 2, as the only contribution.
        t->Carteira = "00";
        t->NossoNumero = "00000000003"; // 3 x 2 = 6: remainder 6
        EXPECT_EQ(t->CalcularDigitoNossoNumero(), "5");
        t->NossoNumero = "00000000005"; // 5 x 2 = 10 ... remainder 10
        EXPECT_EQ(t->CalcularDigitoNossoNumero(), "1");
        t->NossoNumero = "00000000006"; // 12: remainder 1
        EXPECT_EQ(t->CalcularDigitoNossoNumero(), "P");
        // The letter has to reach the slip as well, where the digit follows the hyphen.
        EXPECT_TRUE(formatar(*t).nossoNumero.endsWith("-P"));
        EXPECT_EQ(t->CodigoBarra()->Codigo.size(), 44); // the free field carries no digit
    }
}

// The same title is taken through several correspondent banks, each with its own number format.
// The account object is shared by all the steps, so a setting stays in force until a later line
// replaces it.
TEST_F(BoletosTest, Banco237PorBancoCorrespondente) {
    // With correspondent 422 the current year becomes part of the number. The fixed clock makes
    // that year 24 whenever the test runs.
    platform::ScopedService<platform::Clock> relogio(
        std::make_unique<platform::FixedClock>(platform::EncodeDate(2024, 6, 1)));
    auto t = TituloPadrao("237");
    TblContaBancaria& conta = t->Cedente().ContaBancaria();
    const auto banco = InstanciarBanco("237", OperacaoBanco::GetCampoLivreCodigoBarra, despacho::CodigoBarra);

    // This rule changes the slip boxes only as long as no correspondent is set: below, with 422,
    // the number takes another shape and uso goes from "0000USO" to "USO".
    conta.NossoNumeroRegraPadrao = 1;
    Boxes b = formatar(*t);
    EXPECT_EQ(b.nossoNumero, "018/1234/2345678-" + t->CalcularDigitoNossoNumero());
    EXPECT_EQ(b.carteira, "018");
    EXPECT_EQ(b.uso, "0000USO");

    conta.BancoCorrespondente = "422";
    const QString livre2024 = banco->GetCampoLivreCodigoBarra(*t);
    // Year (2), number (8) and its own check digit (1) fill the 11 places that hold the
    // zero-padded number in the table row of 237: 4 + 2 + 2 + 8 + 1 + 7 + 1 = 25.
    EXPECT_EQ(livre2024, "0123"
                         "18"
                         "24"
                         "12345678" +
                             Modulo11Bradesco("12345678") +
                             "0456789"
                             "0");
    b = formatar(*t);
    // Two digits stand side by side here: the one inside the number, from Modulo11Bradesco, and
    // after the hyphen the nosso-número digit of the title.
    EXPECT_EQ(b.nossoNumero,
              "18/2412345678" + Modulo11Bradesco("12345678") + "-" + t->CalcularDigitoNossoNumero());
    EXPECT_EQ(b.uso, "USO");
    // With UsoBanco empty the box does not stay blank for this correspondent but falls back to a
    // fixed text.
    conta.UsoBanco.clear();
    EXPECT_EQ(formatar(*t).uso, "CIP130");
    const QString digito2024 = t->CalcularDigitoNossoNumero();
    {
        // The inner clock hides the outer one until the block ends. The year must change the free
        // field and the digit, so both are computed at the time of the call and not kept from
        // before.
        platform::ScopedService<platform::Clock> outroAno(
            std::make_unique<platform::FixedClock>(platform::EncodeDate(2025, 1, 2)));
        EXPECT_NE(banco->GetCampoLivreCodigoBarra(*t), livre2024);
        EXPECT_NE(t->CalcularDigitoNossoNumero(), digito2024);
    }

    conta.BancoCorrespondente = "320";
    conta.CodigoAgenciaCorrespondente = "7";
    // The agency "7" is padded to two places and the number to nine, between the carteira and the
    // end of the base: 18, 07, 012345678.
    EXPECT_EQ(t->CalcularDigitoNossoNumero(), DigitoRestoModulo11Base7("18"
                                                                       "07"
                                                                       "012345678"));
    conta.BancoCorrespondente = "707";
    // For 707 the number is back to 11 zero-padded places, and the beneficiary code 0112233 stands
    // where the table row has the account 0456789.
    EXPECT_EQ(banco->GetCampoLivreCodigoBarra(*t), "0123"
                                                   "18"
                                                   "00012345678"
                                                   "0112233"
                                                   "0");
    // A nine-digit code must appear whole in the agency box, neither cut nor padded to seven
    // places.
    t->Cedente().CodigoCedente = "123456789";
    EXPECT_EQ(formatar(*t).agenciaCodigo, "0123-4/123456789-9");
}

// Bank 399 builds two unrelated free fields. A registered title uses number, digit, agency and
// account; an unregistered one uses the beneficiary code, the number and the due date.
TEST_F(BoletosTest, Banco399RegistradoENaoRegistrado) {
    auto t = TituloPadrao("399");
    TblContaBancaria& conta = t->Cedente().ContaBancaria();
    const auto banco = InstanciarBanco("399", OperacaoBanco::GetCampoLivreCodigoBarra, despacho::CodigoBarra);
    const QString dv = Modulo11("0012345678", 7);
    conta.DigitoConta = "5";
    // Account and digit share seven places: five of the account and the digit padded to two. The
    // total is 10 + 1 + 4 + 5 + 2 + 3 = 25.
    EXPECT_EQ(banco->GetCampoLivreCodigoBarra(*t), "0012345678" + dv +
                                                       "0123"
                                                       "56789"
                                                       "05"
                                                       "001");
    // This correspondent splits the seven places differently, six for the account and one for the
    // digit, so the total stays 25.
    conta.BancoCorrespondente = "637";
    EXPECT_EQ(banco->GetCampoLivreCodigoBarra(*t), "0012345678" + dv +
                                                       "0123"
                                                       "456789"
                                                       "5"
                                                       "001");
    Boxes b = formatar(*t);
    EXPECT_EQ(b.agenciaCodigo, "0123/456789-5");
    EXPECT_EQ(b.especie, "");

    t->CobrancaRegistrada = 0;
    t->NossoNumero = "1234567890123";
    EXPECT_EQ(t->CalcularDigitoNossoNumero(), Modulo11("1234567890123", 9));
    // The last three characters of the number are dropped and the rest is padded to 13:
    // 1234567890123 becomes 0001234567890. Then comes the due date as day of the year and last
    // digit of the year: day 75 of a year ending in 4 is 0754.
    EXPECT_EQ(banco->GetCampoLivreCodigoBarra(*t), "0112233"
                                                   "0001234567890"
                                                   "0754"
                                                   "2");
    b = formatar(*t);
    // For an unregistered title the agency box is left as it came in, while especie is blanked.
    EXPECT_EQ(b.agenciaCodigo, "IN");
    EXPECT_EQ(b.especie, "");

    // Without its last three characters nothing is left of a nosso número of three or fewer.
    const std::pair<const char*, const char*> curtos[] = {{"", "0000000000000"},
                                                          {"1", "0000000000000"},
                                                          {"12", "0000000000000"},
                                                          {"123", "0000000000000"},
                                                          {"1234", "0000000000001"}};
    for (const auto& [nossoNumero, parte] : curtos) {
        t->NossoNumero = nossoNumero;
        EXPECT_EQ(banco->GetCampoLivreCodigoBarra(*t), "0112233" + QString(parte) + "0754" + "2")
            << nossoNumero;
    }

    EXPECT_TRUE(banco->Publica(OperacaoBanco::DataJuliano));
    // Day of the year followed by the last digit of the year: 31 + 1 = 32 and 4 give 324, and day
    // 365 with 3 gives 3653. The result is a number, so leading zeros such as the one in 0754 have
    // to be added by whoever prints it.
    EXPECT_EQ(banco->DataJuliano(platform::EncodeDate(2024, 2, 1)), 324);
    EXPECT_EQ(banco->DataJuliano(platform::EncodeDate(2023, 12, 31)), 3653);
}

// Walks through the whole registry instead of a list of codes, so a newly registered bank is
// checked too. Procurar answers a factory, and the second pair of parentheses creates the object.
TEST_F(BoletosTest, SoOBanco399PublicaDataJuliano) {
    for (const QString& nome : registroBancos().Nomes()) {
        const auto banco = registroBancos().Procurar(nome)();
        EXPECT_EQ(banco->Publica(OperacaoBanco::DataJuliano), nome == "TblBanco399") << nome.toStdString();
    }
}

// A beneficiary code of "0" counts as not filled in, and the account 56789 takes its place both in
// the digit and in the free field.
TEST_F(BoletosTest, Banco748CodigoZeradoUsaAConta) {
    auto t = TituloPadrao("748");
    t->Cedente().CodigoCedente = "0";
    const QString dv = t->CalcularDigitoNossoNumero();
    EXPECT_EQ(dv, Modulo11("0123"
                           "07"
                           "56789"
                           "12345678",
                           9));
    const auto banco = InstanciarBanco("748", OperacaoBanco::GetCampoLivreCodigoBarra, despacho::CodigoBarra);
    // These 24 digits are the base of a last check digit, so the free field can only be finished
    // once dv is known: 1 + 1 + 8 + 1 + 4 + 2 + 5 + 2, plus 1, make 25.
    const QString inicio = "1"
                           "8"
                           "12345678" +
                           dv +
                           "0123"
                           "07"
                           "56789"
                           "10";
    EXPECT_EQ(banco->GetCampoLivreCodigoBarra(*t), inicio + Modulo11(inicio, 9));
    t->CobrancaRegistrada = 0;
    // The first digit tells the kind of collection: 1 for a registered title, 3 for an
    // unregistered one.
    EXPECT_TRUE(banco->GetCampoLivreCodigoBarra(*t).startsWith("3"));
}

// The last three places hold the parcel and are zeros when there is none.
TEST_F(BoletosTest, Banco756ParcelaECodigoVazio) {
    auto t = TituloPadrao("756");
    const auto banco = InstanciarBanco("756", OperacaoBanco::GetCampoLivreCodigoBarra, despacho::CodigoBarra);
    t->Parcela.clear();
    EXPECT_TRUE(banco->GetCampoLivreCodigoBarra(*t).endsWith("000"));
    t->Parcela = "001";
    EXPECT_TRUE(banco->GetCampoLivreCodigoBarra(*t).endsWith("001"));
    t->Cedente().CodigoCedente.clear();
    // The beneficiary code begins after 1 + 4 + 2 = 7 digits. An empty code must become zeros, or
    // the digits after it would move to the left and the field would be too short.
    EXPECT_EQ(banco->GetCampoLivreCodigoBarra(*t).mid(7, 6), "000000");
    t->Cedente().ContaBancaria().ImprimirDigitoBoleto = 1;
    EXPECT_EQ(formatar(*t).nossoNumero, "2345678-" + t->CalcularDigitoNossoNumero());
}

TEST_F(BoletosTest, Banco021ChaveASBACEComRestoUm) {
    // The ASBACE key of 23 digits whose first remainder is 1: the first key digit is one above
    // Modulo10 of the digits.
    const auto banco = InstanciarBanco("021", OperacaoBanco::GetCampoLivreCodigoBarra, despacho::CodigoBarra);
    auto t = TituloPadrao("021");
    // Which number leads to remainder 1 depends on the rest of the title, so up to 200 are tried
    // and the test ends at the first hit.
    for (int n = 0; n < 200; ++n) {
        t->NossoNumero = QString::number(n);
        const QString livre = banco->GetCampoLivreCodigoBarra(*t);
        const QString base = livre.left(23);
        const int k1 = Modulo10(base).toInt();
        // With true as third argument Modulo11 answers the remainder itself. Any value but 1 takes
        // the ordinary route, which the table already covers.
        if (Modulo11(base + QString::number(k1), 7, true) != "1")
            continue;
        // The raised digit wraps around: a k1 of 9 becomes 0, not 10, so the key keeps its length.
        EXPECT_EQ(livre.mid(23, 1), QString::number((k1 + 1) % 10)) << n;
        // Raising the digit must really move the remainder away from 1, otherwise the second key
        // digit would have no valid value.
        EXPECT_NE(Modulo11(base + livre.mid(23, 1), 7, true), "1");
        return;
    }
    // Reached only when no number hit the case; without it the test would pass having checked
    // nothing.
    ADD_FAILURE() << "no nosso número with a first remainder of 1";
}

// Both places use a width of 14 but different fillers: "77" gets twelve blanks on the slip and
// twelve zeros in the free field, which may hold digits only.
TEST_F(BoletosTest, Banco479BrancosNoBoletoZerosNoCampoLivre) {
    auto t = TituloPadrao("479");
    t->NossoNumero = "77";
    EXPECT_EQ(formatar(*t).nossoNumero, "            77-" + t->CalcularDigitoNossoNumero());
    const auto banco = InstanciarBanco("479", OperacaoBanco::GetCampoLivreCodigoBarra, despacho::CodigoBarra);
    EXPECT_EQ(banco->GetCampoLivreCodigoBarra(*t).mid(9, 14), "00000000000077");
}

// This bank prints numeric codes instead of letters. A document and its by-indication variant
// share a code, and a type without one leaves the box empty.
TEST_F(BoletosTest, Banco347EspeciePorTipoDeDocumento) {
    auto t = TituloPadrao("347");
    const std::pair<TEspecieDocumento, const char*> casos[] = {{edDuplicataMercantil, "01"},
                                                               {edDuplicataMercantialIndicacao, "01"},
                                                               {edDuplicataServico, "08"},
                                                               {edDuplicataServicoIndicacao, "08"},
                                                               {edNotaSeguro, "03"},
                                                               {edRecibo, "05"},
                                                               {edCheque, ""}};
    for (const auto& [especie, esperado] : casos) {
        t->EspecieDocumento = especie;
        EXPECT_EQ(formatar(*t).especie, esperado) << especie;
    }
}

// For other types the box is not touched: the table row of 745 still shows "IN" there.
TEST_F(BoletosTest, Banco745EspecieSoParaDuplicatas) {
    auto t = TituloPadrao("745");
    t->EspecieDocumento = edDuplicataMercantil;
    EXPECT_EQ(formatar(*t).especie, "DM");
    t->EspecieDocumento = edDuplicataMercantialIndicacao;
    EXPECT_EQ(formatar(*t).especie, "DMI");
}

// The number is padded to eight and printed without a digit, although the table shows that one can
// be calculated (2). The free field is 5 + 8 + 8 + 4 = 25.
TEST_F(BoletosTest, Banco653NossoNumeroSemDigito) {
    auto t = TituloPadrao("653");
    t->NossoNumero = "123";
    EXPECT_EQ(formatar(*t).nossoNumero, "00000123");
    const auto banco = InstanciarBanco("653", OperacaoBanco::GetCampoLivreCodigoBarra, despacho::CodigoBarra);
    EXPECT_EQ(banco->GetCampoLivreCodigoBarra(*t), "30000"
                                                   "00000123"
                                                   "00004455"
                                                   "0000");
}

// With the flag set, the seven-digit code is used whole. Without it only the last six digits count
// and a check digit follows: 1234567 becomes 234567 and 9.
TEST_F(BoletosTest, Banco104CodigoDoCedenteCom7Posicoes) {
    auto t = TituloPadrao("104");
    t->Cedente().Cedente7posicoes = true;
    t->Cedente().CodigoCedente = "1234567";
    const auto banco = InstanciarBanco("104", OperacaoBanco::GetCampoLivreCodigoBarra, despacho::CodigoBarra);
    EXPECT_TRUE(banco->GetCampoLivreCodigoBarra(*t).startsWith("1234567"));
    EXPECT_EQ(formatar(*t).agenciaCodigo, "0123/1234567-9");
    t->Cedente().Cedente7posicoes = false;
    EXPECT_TRUE(banco->GetCampoLivreCodigoBarra(*t).startsWith("2345679"));
    // The slip takes at most 17 digits and cuts from the left: of these 21 the first four are
    // lost.
    t->NossoNumero = "123456789012345678901";
    EXPECT_EQ(formatar(*t).nossoNumero.left(17), "56789012345678901");
}

// Types with no abbreviation for this bank must give an empty box, not "IN": the box is always
// written here.
TEST_F(BoletosTest, Banco104EspeciesDoBoleto) {
    auto t = TituloPadrao("104");
    const std::pair<TEspecieDocumento, const char*> casos[] = {{edApoliceSeguro, "AP"},
                                                               {edDuplicataMercantialIndicacao, "DMI"},
                                                               {edFatura, "FAT"},
                                                               {edNotaCreditoRural, "NCR"},
                                                               {edTriplicataServico, "TS"},
                                                               {edAluguel, ""},
                                                               {edWarrant, ""}};
    for (const auto& [especie, esperado] : casos) {
        t->EspecieDocumento = especie;
        EXPECT_EQ(formatar(*t).especie, esperado) << especie;
    }
}

// A letter in the number must stop both the digit and the bar code with an exception, so that no
// code is built from a partly read number.
TEST_F(BoletosTest, CampoNaoNumericoLevantaErroDeConversao) {
    auto t = TituloPadrao("341");
    t->NossoNumero = "12A45678";
    EXPECT_THROW(t->CalcularDigitoNossoNumero(), platform::EConvertError);
    EXPECT_THROW(t->CodigoBarra(), platform::EConvertError);
}

} // namespace
} // namespace plant::boletos
