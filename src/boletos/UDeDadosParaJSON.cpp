/*
 * Turns constant tables into five in-memory lists that tell which JSON type, and where known which
 * dataset column, goes with each field of a boleto registration. BuildColumnMaps walks kMapas, has
 * montarLista build one list per table and stores it in the slots of listas(), from which the
 * accessors lend plain pointers. Building must come before any lookup, since an accessor returns
 * null while its slot is empty. FreeColumnMaps destroys the lists, so pointers taken from them
 * earlier must not be used afterwards. The slots are shared by the whole process without a lock,
 * so building and freeing must not overlap with readers.
 */
#include "boletos/UDeDadosParaJSON.h"

#include <array>
#include <span>

namespace plant::boletos {

TDeDadosParaJSON::TDeDadosParaJSON(const QString& ANomeColunaDataSet, const QString& ANomeColunaAPI,
                                   TJSONTipoCampo ATipoDoCampoJSon)
    : FNomeColunaDataSet(ANomeColunaDataSet), FNomeColunaAPI(ANomeColunaAPI),
      FTipoDoCampoJSON(ATipoDoCampoJSon) {}

// The lists hand out their objects as const, so the setters can only be used on an object before
// it is given to Add.
void TDeDadosParaJSON::SetNomeColunaDataSet(const QString& Value) {
    FNomeColunaDataSet = Value;
}

void TDeDadosParaJSON::SetNomeColunaAPI(const QString& Value) {
    FNomeColunaAPI = Value;
}

void TDeDadosParaJSON::SetTipoDoCampoJSON(TJSONTipoCampo Value) {
    FTipoDoCampoJSON = Value;
}

// Takes ownership of Objeto and appends without looking for an equal key. Insertion order is
// therefore the table order, which index-based readers see through Strings and Objects.
void TListaCampos::Add(const QString& Chave, std::unique_ptr<TDeDadosParaJSON> Objeto) {
    FItens.emplace_back(Chave, std::move(Objeto));
}

// Linear search with an exact, case-sensitive comparison. In the title map "VALOR" gives 22, its
// 0-based place in kCamposTitulo, while "valor" gives -1. When a key is repeated only its first
// entry is found; the later ones can be reached only by index.
int TListaCampos::IndexOf(const QString& Chave) const {
    for (std::size_t i = 0; i < FItens.size(); ++i)
        if (FItens[i].first == Chave)
            return static_cast<int>(i);
    return -1;
}

// The result still belongs to the list and lives as long as it does.
const TDeDadosParaJSON* TListaCampos::Procurar(const QString& Chave) const {
    const int indice = IndexOf(Chave);
    // The negative index has to be caught here: Objects converts it to an unsigned position and
    // at() would throw instead of reporting a missing key.
    return indice < 0 ? nullptr : Objects(indice);
}

namespace {

using enum TJSONTipoCampo;

// One entry of a map: the dataset column (empty when none supplies the value), the JSON field
// and its type.
struct Campo {
    // Both names point to string literals, so the tables need no run-time construction. They are
    // read with fromLatin1 and must stay within Latin-1.
    const char* coluna;
    const char* campo;
    TJSONTipoCampo tipo;
};

// The title fields, keyed by dataset column.
constexpr Campo kCamposTitulo[] = {
    {"LOCAL_PAGAMENTO", "TituloLocalPagamento", tpString},
    {"CONTA_CORRENTE_DEFAULT", "CedenteContaNumero", tpString},
    {"DIGITO_CONTA_CORRENTE_DEFAULT", "CedenteContaNumeroDV", tpString},
    {"ID_ESPECIE_COBRANCA", "CedenteConvenioNumero", tpString},
    {"CODIGO_BANCO", "CedenteContaCodigoBanco", tpString},
    {"CNPJ_CLIENTE", "SacadoCPFCNPJ", tpString},
    {"EMAIL_FINANCEIRO", "SacadoEmail", tpString},
    {"ENDERECO_NUMERO_PLUGBOLETO", "SacadoEnderecoNumero", tpString},
    {"BAIRRO", "SacadoEnderecoBairro", tpString},
    {"CEP", "SacadoEnderecoCep", tpString},
    {"CIDADE", "SacadoEnderecoCidade", tpString},
    {"COMPLEMENTO_CEDENTE", "SacadoEnderecoComplemento", tpString},
    {"ENDERECO", "SacadoEnderecoLogradouro", tpString},
    {"SacadoEnderecoPais", "SacadoEnderecoPais", tpString},
    {"UF", "SacadoEnderecoUf", tpString},
    {"NOME_CLIENTE", "SacadoNome", tpString},
    {"SacadoTelefone", "SacadoTelefone", tpString},
    {"SacadoCelular", "SacadoCelular", tpString},
    {"DATA_EMISSAO", "TituloDataEmissao", tpString},
    {"DATA_VENCIMENTO", "TituloDataVencimento", tpString},
    {"NUMERO_TITULO_BANCO", "TituloNossoNumero", tpString},
    {"NUMERO_TITULO", "TituloNumeroDocumento", tpString},
    {"VALOR", "TituloValor", tpMoney},
    {"ACEITE_COBRANCA", "TituloAceite", tpString},
    {"TituloDocEspecie", "TituloDocEspecie", tpString},
    {"", "TituloCodDesconto", tpString},
    {"DATA_DESCONTO", "TituloDataDesconto", tpString},
    {"DESCONTO", "TituloValorDescontoTaxa", tpString},
    {"", "TituloCodDesconto2", tpString},
    {"", "TituloDataDesconto2", tpString},
    {"", "TituloValorDescontoTaxa2", tpString},
    {"", "TituloCodigoJuros", tpString},
    {"", "TituloDataJuros", tpString},
    {"", "TituloValorJuros", tpString},
    {"TituloCodigoMulta", "TituloCodigoMulta", tpString},
    {"TituloDataMulta", "TituloDataMulta", tpString},
    {"MULTA", "TituloValorMultaTaxa", tpString},
    {"TituloCodProtesto", "TituloCodProtesto", tpString},
    {"DIAS_PROTESTO", "TituloPrazoProtesto", tpString},
    {"", "TituloCodBaixaDevolucao", tpString},
    {"", "TituloPrazoBaixa", tpString},
    {"", "TituloSacadorAvalista", tpString},
    {"", "TituloSacadorAvalistaEndereco", tpString},
    {"", "TituloSacadorAvalistaCidade", tpString},
    {"", "TituloSacadorAvalistaCEP", tpString},
    {"", "TituloSacadorAvalistaUF", tpString},
    {"", "TituloInscricaoSacadorAvalista", tpString},
    {"", "TituloEmissaoBoleto", tpString},
    {"", "TituloCategoria", tpString},
    {"", "TituloPostagemBoleto", tpString},
    {"", "TituloCodEmissaoBloqueto", tpString},
    {"", "TituloOutrosAcrescimos", tpString},
    {"", "TituloInformacoesAdicionais", tpString},
    {"", "TituloInstrucoes", tpString},
    {"", "TituloParcela", tpString},
    {"", "TituloVariacaoCarteira", tpString},
    {"", "TituloCodigoReferencia", tpString},
    {"", "TituloTipoCobranca", tpString},
};

// The print type, keyed by dataset column.
constexpr Campo kCamposTipoImpressao[] = {
    {"TIPO_IMPRESSAO_PLUGBOLETO", "TipoImpressao", tpInteger},
};

// The beneficiary, account and agreement fields, keyed by JSON field.
constexpr Campo kCamposCedente[] = {
    {"", "CedenteRazaoSocial", tpString},
    {"", "CedenteNomeFantasia", tpString},
    {"", "CedenteCPFCNPJ", tpString},
    {"", "CedenteEnderecoLogradouro", tpString},
    {"", "CedenteEnderecoNumero", tpString},
    {"", "CedenteEnderecoComplemento", tpString},
    {"", "CedenteEnderecoBairro", tpString},
    {"", "CedenteEnderecoCEP", tpString},
    {"", "CedenteEnderecoCidadeIBGE", tpString},
    {"", "CedenteTelefone", tpString},
    {"", "CedenteEmail", tpString},
};

// Keyed by JSON field, so the names in this table have to be unique for Procurar to reach each
// entry.
constexpr Campo kCamposConta[] = {
    {"", "ContaCodigoBanco", tpString},        {"", "ContaAgencia", tpString},
    {"", "ContaAgenciaDV", tpString},          {"", "ContaNumero", tpString},
    {"", "ContaNumeroDV", tpString},           {"", "ContaTipo", tpString},
    {"", "ContaCodigoBeneficiario", tpString}, {"", "ContaCodigoEmpresa", tpString},
    {"", "ContaValidacaoAtiva", tpBoolean},    {"", "ContaImpressaoAtualizada", tpBoolean},
};

// Also keyed by JSON field. The type is the only thing an entry keeps besides its key, so a wrong
// type here has no second source to correct it.
constexpr Campo kCamposConvenio[] = {
    {"", "ConvenioNumero", tpString},
    {"", "ConvenioDescricao", tpString},
    {"", "ConvenioCarteira", tpString},
    {"", "ConvenioEspecie", tpString},
    {"", "ConvenioPadraoCNAB", tpString},
    {"", "ConvenioReiniciarDiariamente", tpBoolean},
    {"", "ConvenioNumeroRemessa", tpString},
    {"", "ConvenioUtilizaVan", tpBoolean},
    {"", "Conta", tpInteger},
    {"", "ConvenioDensidaDeRemessa", tpInteger},
    {"", "ConvenioApiId", tpString},
    {"", "ConvenioApiKey", tpString},
    {"", "ConvenioApiSecret", tpString},
    {"", "ConvenioEstacao", tpString},
    {"", "ConvenioNossoNumeroBanco", tpBoolean},
};

// How a map is keyed: by the dataset column (the entry keeps column, field and type) or by the
// JSON field (the entry keeps only the type).
enum class Chave { Coluna, CampoJSON };

// Describes one list to build. The span only refers to its table, which must have static storage,
// as the constexpr arrays above do.
struct Mapa {
    std::span<const Campo> campos;
    Chave chave;
};

// The maps in creation order; the slots below follow the same order.
constexpr std::array<Mapa, 5> kMapas = {{
    {kCamposTitulo, Chave::Coluna},
    {kCamposTipoImpressao, Chave::Coluna},
    {kCamposCedente, Chave::CampoJSON},
    {kCamposConta, Chave::CampoJSON},
    {kCamposConvenio, Chave::CampoJSON},
}};

// The array is created on the first call with every slot null, which is what marks a map as not
// built. Its size comes from kMapas, so a sixth map gets a slot by itself but still needs its own
// accessor.
std::array<std::unique_ptr<TListaCampos>, kMapas.size()>& listas() {
    static std::array<std::unique_ptr<TListaCampos>, kMapas.size()> l;
    return l;
}

// Creates one object per table row, in table order, and returns the finished list to the caller,
// who owns it.
std::unique_ptr<TListaCampos> montarLista(const Mapa& mapa) {
    auto lista = std::make_unique<TListaCampos>();
    for (const Campo& c : mapa.campos) {
        // The key decides what the object remembers. The row VALOR, TituloValor, tpMoney is stored
        // under "VALOR" with both names and the type. The row for ContaTipo is stored under
        // "ContaTipo" with tpString and two empty names, so a reader of such a map must take the
        // field name from the key and not from NomeColunaAPI.
        if (mapa.chave == Chave::Coluna)
            lista->Add(QString::fromLatin1(c.coluna),
                       std::make_unique<TDeDadosParaJSON>(QString::fromLatin1(c.coluna),
                                                          QString::fromLatin1(c.campo), c.tipo));
        else
            lista->Add(QString::fromLatin1(c.campo),
                       std::make_unique<TDeDadosParaJSON>(QString(), QString(), c.tipo));
    }
    return lista;
}

} // namespace

// The fixed indexes in these accessors are tied to the order of kMapas. Moving a row there without
// changing them would silently return a different map.
const TListaCampos* CamposTitulo() {
    return listas()[0].get();
}
const TListaCampos* CamposTipoImpressao() {
    return listas()[1].get();
}
const TListaCampos* CamposCedente() {
    return listas()[2].get();
}
const TListaCampos* CamposConta() {
    return listas()[3].get();
}
const TListaCampos* CamposConvenio() {
    return listas()[4].get();
}

// Fills only the slots that are null, so a repeated call leaves existing lists, and the pointers
// already lent from them, untouched. After FreeColumnMaps it builds new lists at new addresses.
void BuildColumnMaps() {
    auto& l = listas();
    for (std::size_t i = 0; i < kMapas.size(); ++i)
        if (!l[i])
            l[i] = montarLista(kMapas[i]);
}

// Resetting a slot deletes its list together with the objects in it and leaves null, which lets
// BuildColumnMaps fill it again.
void FreeColumnMaps() {
    for (auto& lista : listas())
        lista.reset();
}

} // namespace plant::boletos
