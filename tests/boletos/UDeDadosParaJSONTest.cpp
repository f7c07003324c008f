/*
 * Checks the ordered lists that tie dataset columns to JSON fields. BuildColumnMaps creates five
 * library-wide lists, the Campos... functions hand out pointers to them, and FreeColumnMaps sets
 * those pointers back to null. An entry is a text key plus a TDeDadosParaJSON with column, field
 * and type, reached by position or by a search that stops at the first match. Since the lists are
 * global, the fixture builds them around its tests, while tests of a lone list or entry make their
 * own objects.
 */
#include "boletos/UDeDadosParaJSON.h"

#include <QStringList>
#include <gtest/gtest.h>

namespace plant::boletos {
namespace {

using enum TJSONTipoCampo;

// The maps are library-wide: every test starts and ends with them built.
class ColumnMaps : public ::testing::Test {
protected:
    // Building over existing maps changes nothing, so this is cheap when an earlier test left them
    // in place.
    void SetUp() override { BuildColumnMaps(); }
    // Restores the maps even when a test ends early with them freed, so later tests do not meet
    // null pointers.
    void TearDown() override { BuildColumnMaps(); }
};

// Copies the keys in list order, duplicates and empty ones included, so that a whole list can be
// compared at once.
QStringList chaves(const TListaCampos& lista) {
    QStringList c;
    for (int i = 0; i < lista.Count(); ++i)
        c << lista.Strings(i);
    return c;
}

TEST_F(ColumnMaps, EachMapHasItsEntries) {
    const struct {
        const char* nome;
        const TListaCampos* lista;
        int entradas;
    } casos[] = {{"titulo", CamposTitulo(), 58},
                 {"tipo impressao", CamposTipoImpressao(), 1},
                 {"cedente", CamposCedente(), 11},
                 {"conta", CamposConta(), 10},
                 {"convenio", CamposConvenio(), 15}};
    for (const auto& c : casos) {
        // A null map ends the test here, before the next line would dereference it.
        ASSERT_NE(c.lista, nullptr) << c.nome;
        EXPECT_EQ(c.lista->Count(), c.entradas) << c.nome;
    }
}

// Representative entries by position (0-based): key, dataset column, JSON field and type.
TEST_F(ColumnMaps, EntriesHoldTheirKeyColumnFieldAndType) {
    // Two layouts are in use. Title and print-type entries are keyed by dataset column and carry a
    // JSON field. In the other three lists the key itself is the JSON field name, and both column
    // and field stay empty, so code that reads those must take the name from the key. An entry's
    // position is part of what is checked: inserting one in the middle shifts the later rows.
    const struct {
        const TListaCampos* lista;
        int indice;
        const char* chave;
        const char* coluna;
        const char* campo;
        TJSONTipoCampo tipo;
    } casos[] = {
        {CamposTitulo(), 0, "LOCAL_PAGAMENTO", "LOCAL_PAGAMENTO", "TituloLocalPagamento", tpString},
        {CamposTitulo(), 5, "CNPJ_CLIENTE", "CNPJ_CLIENTE", "SacadoCPFCNPJ", tpString},
        {CamposTitulo(), 13, "SacadoEnderecoPais", "SacadoEnderecoPais", "SacadoEnderecoPais", tpString},
        {CamposTitulo(), 22, "VALOR", "VALOR", "TituloValor", tpMoney},
        {CamposTitulo(), 25, "", "", "TituloCodDesconto", tpString},
        {CamposTitulo(), 38, "DIAS_PROTESTO", "DIAS_PROTESTO", "TituloPrazoProtesto", tpString},
        {CamposTitulo(), 57, "", "", "TituloTipoCobranca", tpString},
        {CamposTipoImpressao(), 0, "TIPO_IMPRESSAO_PLUGBOLETO", "TIPO_IMPRESSAO_PLUGBOLETO", "TipoImpressao",
         tpInteger},
        {CamposCedente(), 0, "CedenteRazaoSocial", "", "", tpString},
        {CamposCedente(), 10, "CedenteEmail", "", "", tpString},
        {CamposConta(), 0, "ContaCodigoBanco", "", "", tpString},
        {CamposConta(), 8, "ContaValidacaoAtiva", "", "", tpBoolean},
        {CamposConta(), 9, "ContaImpressaoAtualizada", "", "", tpBoolean},
        {CamposConvenio(), 5, "ConvenioReiniciarDiariamente", "", "", tpBoolean},
        {CamposConvenio(), 8, "Conta", "", "", tpInteger},
        {CamposConvenio(), 9, "ConvenioDensidaDeRemessa", "", "", tpInteger},
        {CamposConvenio(), 14, "ConvenioNossoNumeroBanco", "", "", tpBoolean},
    };
    for (const auto& c : casos) {
        ASSERT_NE(c.lista, nullptr) << c.chave;
        EXPECT_EQ(c.lista->Strings(c.indice), QString::fromLatin1(c.chave)) << c.indice;
        const TDeDadosParaJSON* o = c.lista->Objects(c.indice);
        // Checked before use because the lines below read through the pointer; the key in the
        // message tells which row stopped the test.
        ASSERT_NE(o, nullptr) << c.chave;
        EXPECT_EQ(o->NomeColunaDataSet(), QString::fromLatin1(c.coluna)) << c.chave;
        EXPECT_EQ(o->NomeColunaAPI(), QString::fromLatin1(c.campo)) << c.chave;
        EXPECT_EQ(o->TipoDoCampoJSON(), c.tipo) << c.chave;
    }
}

// The full lists are compared, so a renamed, missing or moved field fails here even if the count
// is still right.
TEST_F(ColumnMaps, KeyedByJSONFieldListsKeepTheFieldsInOrder) {
    EXPECT_EQ(chaves(*CamposCedente()),
              (QStringList{"CedenteRazaoSocial", "CedenteNomeFantasia", "CedenteCPFCNPJ",
                           "CedenteEnderecoLogradouro", "CedenteEnderecoNumero", "CedenteEnderecoComplemento",
                           "CedenteEnderecoBairro", "CedenteEnderecoCEP", "CedenteEnderecoCidadeIBGE",
                           "CedenteTelefone", "CedenteEmail"}));
    EXPECT_EQ(chaves(*CamposConta()),
              (QStringList{"ContaCodigoBanco", "ContaAgencia", "ContaAgenciaDV", "ContaNumero",
                           "ContaNumeroDV", "ContaTipo", "ContaCodigoBeneficiario", "ContaCodigoEmpresa",
                           "ContaValidacaoAtiva", "ContaImpressaoAtualizada"}));
    EXPECT_EQ(
        chaves(*CamposConvenio()),
        (QStringList{"ConvenioNumero", "ConvenioDescricao", "ConvenioCarteira", "ConvenioEspecie",
                     "ConvenioPadraoCNAB", "ConvenioReiniciarDiariamente", "ConvenioNumeroRemessa",
                     "ConvenioUtilizaVan", "Conta", "ConvenioDensidaDeRemessa", "ConvenioApiId",
                     "ConvenioApiKey", "ConvenioApiSecret", "ConvenioEstacao", "ConvenioNossoNumeroBanco"}));
}

TEST_F(ColumnMaps, TitleEntriesWithoutAColumnKeepAnEmptyKeyEach) {
    const TListaCampos& titulo = *CamposTitulo();
    QStringList semColuna;
    for (int i = 0; i < titulo.Count(); ++i) {
        // For titles the key and the column must stay the same text, empty or not.
        EXPECT_EQ(titulo.Strings(i), titulo.Objects(i)->NomeColunaDataSet()) << i;
        if (titulo.Strings(i).isEmpty())
            semColuna << titulo.Objects(i)->NomeColunaAPI();
    }
    // With 58 entries, 32 have a column. The keyless ones start at position 25 and end at 57;
    // those 33 positions also hold 7 entries with a column, such as DIAS_PROTESTO at 38, so the
    // keyless ones are not one unbroken block.
    EXPECT_EQ(semColuna.size(), 26);
    EXPECT_EQ(semColuna.first(), "TituloCodDesconto");
    EXPECT_EQ(semColuna.last(), "TituloTipoCobranca");
    // A lookup by the empty key finds the first of them.
    EXPECT_EQ(titulo.IndexOf(""), 25);
}

TEST_F(ColumnMaps, LookupByKeyFindsTheFirstEntryOrNothing) {
    const TDeDadosParaJSON* valor = CamposTitulo()->Procurar("VALOR");
    ASSERT_NE(valor, nullptr);
    EXPECT_EQ(valor->NomeColunaAPI(), "TituloValor");
    EXPECT_EQ(valor->TipoDoCampoJSON(), tpMoney);
    const TDeDadosParaJSON* validacao = CamposConta()->Procurar("ContaValidacaoAtiva");
    ASSERT_NE(validacao, nullptr);
    EXPECT_EQ(validacao->TipoDoCampoJSON(), tpBoolean);
    EXPECT_TRUE(validacao->NomeColunaDataSet().isEmpty());
    EXPECT_TRUE(validacao->NomeColunaAPI().isEmpty());
    // Keys are matched exactly.
    EXPECT_EQ(CamposTitulo()->IndexOf("valor"), -1);
    // A missing key gives a null pointer rather than an error, so callers have to test the result
    // before using it.
    EXPECT_EQ(CamposConta()->Procurar("ContaInexistente"), nullptr);
}

TEST(ListaCampos, KeepsDuplicateKeysInInsertionOrder) {
    // Add takes over the entry through its unique_ptr and does not replace an entry with the same
    // key. Here "B" sits at positions 0 and 2: both searches stop at 0, and the third entry is
    // reached by position.
    TListaCampos lista;
    lista.Add("B", std::make_unique<TDeDadosParaJSON>("B", "primeiro", tpString));
    lista.Add("A", std::make_unique<TDeDadosParaJSON>("A", "segundo", tpDate));
    lista.Add("B", std::make_unique<TDeDadosParaJSON>("B", "terceiro", tpNumeric));
    EXPECT_EQ(chaves(lista), (QStringList{"B", "A", "B"}));
    EXPECT_EQ(lista.IndexOf("B"), 0);
    EXPECT_EQ(lista.Procurar("B")->NomeColunaAPI(), "primeiro");
    EXPECT_EQ(lista.Objects(2)->NomeColunaAPI(), "terceiro");
}

// Different values from those given to the constructor are set, so a setter that did nothing would
// be noticed.
TEST(DeDadosParaJSON, SettersStoreTheValue) {
    TDeDadosParaJSON o("COLUNA", "Campo", tpString);
    o.SetNomeColunaDataSet("OUTRA");
    o.SetNomeColunaAPI("OutroCampo");
    o.SetTipoDoCampoJSON(tpDateTime);
    EXPECT_EQ(o.NomeColunaDataSet(), "OUTRA");
    EXPECT_EQ(o.NomeColunaAPI(), "OutroCampo");
    EXPECT_EQ(o.TipoDoCampoJSON(), tpDateTime);
}

// Pointers are compared, not just contents: a rebuild that made equal new objects would leave
// callers with stale pointers. The list and an entry inside it must both survive the second call.
TEST_F(ColumnMaps, BuildingAgainstBuiltMapsKeepsThem) {
    const TListaCampos* antes = CamposTitulo();
    const TDeDadosParaJSON* valor = antes->Procurar("VALOR");
    BuildColumnMaps();
    EXPECT_EQ(CamposTitulo(), antes);
    EXPECT_EQ(CamposTitulo()->Count(), 58);
    EXPECT_EQ(CamposTitulo()->Procurar("VALOR"), valor);
}

// After freeing, pointers obtained earlier must be fetched again. The second free checks that null
// maps are accepted, and the counts after the rebuild show that entries are neither lost nor added
// twice.
TEST_F(ColumnMaps, FreeingLeavesEveryMapNullAndTheyCanBeBuiltAgain) {
    FreeColumnMaps();
    EXPECT_EQ(CamposTitulo(), nullptr);
    EXPECT_EQ(CamposTipoImpressao(), nullptr);
    EXPECT_EQ(CamposCedente(), nullptr);
    EXPECT_EQ(CamposConta(), nullptr);
    EXPECT_EQ(CamposConvenio(), nullptr);
    FreeColumnMaps(); // nothing left to free

    BuildColumnMaps();
    ASSERT_NE(CamposTitulo(), nullptr);
    EXPECT_EQ(CamposTitulo()->Count(), 58);
    EXPECT_EQ(CamposTitulo()->Procurar("VALOR")->TipoDoCampoJSON(), tpMoney);
    ASSERT_NE(CamposConvenio(), nullptr);
    EXPECT_EQ(CamposConvenio()->Count(), 15);
}

} // namespace
} // namespace plant::boletos
