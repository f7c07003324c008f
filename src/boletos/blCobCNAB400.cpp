/*
 * Writes remittance files and reads return files of 400-column records for the banks built on
 * TblBancoCNAB400. Both directions are driven by tables: cabecalho and detalhe pair column ranges
 * with functions that fetch a value, while detalheRetorno pairs ranges with functions that store
 * one in a title. GerarRemessa passes its tables to MontarRemessa400, which also calls the bank
 * check and the trailer function defined here. LerRetorno checks the header first, then builds one
 * title for each type-1 record and checks the trailers last. Problems are reported by exceptions,
 * so neither method returns false.
 */
#include "boletos/blCobCNAB400.h"

#include "boletos/blBancoRegras.h"
#include "boletos/blRegistroArquivo.h"
#include "platform/base/Exceptions.h"
#include "platform/base/Format.h"
#include "platform/base/Text.h"

namespace plant::boletos {

namespace {

using Contexto = ContextoRegistro;
using Campo = CampoRegistro<Contexto>;

// Movement codes of the detail.
constexpr auto movimentos = std::to_array<CodigoOcorrencia>({
    {toRemessaRegistrar, u"01"},
    {toRemessaBaixar, u"02"},
    {toRemessaConcederAbatimento, u"04"},
    {toRemessaCancelarAbatimento, u"05"},
    {toRemessaAlterarVencimento, u"06"},
    {toRemessaAlterarNumeroControle, u"08"},
    {toRemessaProtestar, u"09"},
    {toRemessaCancelarInstrucaoProtesto, u"18"},
    {toRemessaDispensarJuros, u"47"},
});

// Supplies columns 109-110 of the detail. Supporting another movement means adding a row to
// movimentos with a two-character code.
QString movimento(const Contexto& x) {
    return CodigoDaOcorrencia(movimentos, Titulo(x));
}

// Kinds of document of the detail.
constexpr auto especies = std::to_array<CodigoEspecie>({
    {edDuplicataMercantil, u"01"},
    {edDuplicataMercantialIndicacao, u"01"},
    {edNotaPromissoria, u"02"},
    {edNotaPromissoriaRural, u"02"},
    {edNotaSeguro, u"03"},
    {edMensalidadeEscolar, u"04"},
    {edRecibo, u"05"},
    {edContrato, u"06"},
    {edCosseguros, u"07"},
    {edDuplicataServico, u"08"},
    {edDuplicataServicoIndicacao, u"08"},
    {edLetraCambio, u"09"},
    {edNotaDebito, u"13"},
});

// Some kinds share a code, so the way back is not exact: edNotaPromissoriaRural is sent as 02,
// which especieRetorno reads as edNotaPromissoria.
QString especie(const Contexto& x) {
    return CodigoDaEspecie(especies, Titulo(x).EspecieDocumento);
}

// A row gives the first and last column, the form, a function for the value and a fixed text. The
// rows run from 1 to 400 without a gap, so widening one field means moving its neighbours.
// MontarRemessa400 builds this record with the first title in the context.
const auto cabecalho = std::to_array<Campo>({
    {1, 11, Forma::Constante, nullptr, u"01REMESSA01"},
    {12, 26, Forma::A, nullptr, u"COBRANCA"},
    {27, 30, Forma::N, [](const Contexto& x) { return Conta(x).CodigoAgencia; }},
    {31, 32, Forma::Constante, nullptr, u"00"},
    {33, 37, Forma::N, [](const Contexto& x) { return Conta(x).NumeroConta; }},
    {38, 38, Forma::A, [](const Contexto& x) { return Conta(x).DigitoConta; }},
    {39, 46, Forma::A, nullptr, u""},
    {47, 76, Forma::A, [](const Contexto& x) { return Cedente(x).Nome; }},
    {77, 79, Forma::N, [](const Contexto& x) { return Conta(x).Banco().Codigo(); }},
    {80, 94, Forma::A, [](const Contexto& x) { return Conta(x).Banco().Nome(); }},
    {95, 100, Forma::Constante, [](const Contexto& x) { return DataDDMMAA(x.cobranca->DataArquivo); }},
    {101, 394, Forma::A, nullptr, u""},
    {395, 400, Forma::Constante, nullptr, u"000001"},
});

// These rows also cover 1 to 400 without a gap. The sequence number in 395-400 is the index plus
// 2, because index 0 comes right after header record 1: the third title, index 2, is record 4. A
// DataDesconto of 0 yields an empty text for columns 174-179 instead of a formatted date.
const auto detalhe = std::to_array<Campo>({
    {1, 1, Forma::Constante, nullptr, u"1"},
    {2, 3, Forma::N, [](const Contexto& x) { return TipoInscricao2(Cedente(x).TipoInscricao); }},
    {4, 17, Forma::N, [](const Contexto& x) { return Cedente(x).NumeroCPFCGC; }},
    {18, 21, Forma::N, [](const Contexto& x) { return Conta(x).CodigoAgencia; }},
    {22, 23, Forma::Constante, nullptr, u"00"},
    {24, 28, Forma::N, [](const Contexto& x) { return Conta(x).NumeroConta; }},
    {29, 29, Forma::A, [](const Contexto& x) { return Conta(x).DigitoConta; }},
    {30, 37, Forma::A, nullptr, u""},
    {38, 62, Forma::A, [](const Contexto& x) { return Titulo(x).SeuNumero; }},
    {63, 70, Forma::N, [](const Contexto& x) { return Titulo(x).NossoNumero; }},
    {71, 83, Forma::N, nullptr, u""},
    {84, 86, Forma::N, [](const Contexto& x) { return Titulo(x).Carteira; }},
    {87, 107, Forma::A, nullptr, u""},
    {108, 108, Forma::Constante, nullptr, u"I"},
    {109, 110, Forma::Constante, &movimento},
    {111, 120, Forma::A, [](const Contexto& x) { return Titulo(x).NumeroDocumento; }},
    {121, 126, Forma::Constante, [](const Contexto& x) { return DataDDMMAA(Titulo(x).DataVencimento); }},
    {127, 139, Forma::Centavos, [](const Contexto& x) { return Centavos(Titulo(x).ValorDocumento); }},
    {140, 142, Forma::N, [](const Contexto& x) { return Conta(x).Banco().Codigo(); }},
    {143, 147, Forma::N, nullptr, u""},
    {148, 149, Forma::Constante, &especie},
    {150, 150, Forma::Constante,
     [](const Contexto& x) {
         return Titulo(x).AceiteDocumento == adSim ? QStringLiteral("A") : QStringLiteral("N");
     }},
    {151, 156, Forma::Constante, [](const Contexto& x) { return DataDDMMAA(Titulo(x).DataDocumento); }},
    {157, 160, Forma::A, nullptr, u""},
    {161, 173, Forma::Centavos, [](const Contexto& x) { return Centavos(Titulo(x).ValorMoraJuros); }},
    {174, 179, Forma::N,
     [](const Contexto&
            x) { return Titulo(x).DataDesconto != 0 ? DataDDMMAA(Titulo(x).DataDesconto) : QString(); }},
    {180, 192, Forma::Centavos, [](const Contexto& x) { return Centavos(Titulo(x).ValorDesconto); }},
    {193, 205, Forma::Centavos, [](const Contexto& x) { return Centavos(Titulo(x).ValorIOF); }},
    {206, 218, Forma::Centavos, [](const Contexto& x) { return Centavos(Titulo(x).ValorAbatimento); }},
    {219, 220, Forma::N, [](const Contexto& x) { return TipoInscricao2(Sacado(x).TipoInscricao); }},
    {221, 234, Forma::N, [](const Contexto& x) { return Sacado(x).NumeroCPFCGC; }},
    {235, 264, Forma::A, [](const Contexto& x) { return Sacado(x).Nome; }},
    {265, 274, Forma::A, nullptr, u""},
    {275, 314, Forma::A, [](const Contexto& x) { return EnderecoCompleto(Sacado(x).Endereco()); }},
    {315, 326, Forma::A, [](const Contexto& x) { return Sacado(x).Endereco().Bairro; }},
    {327, 334, Forma::Cep, [](const Contexto& x) { return Sacado(x).Endereco().CEP.text(); }},
    {335, 349, Forma::A, [](const Contexto& x) { return Sacado(x).Endereco().Cidade; }},
    {350, 351, Forma::Uf, [](const Contexto& x) { return Sacado(x).Endereco().Estado.text(); }},
    {352, 394, Forma::A, nullptr, u""},
    {395, 400, Forma::N, [](const Contexto& x) { return QString::number(x.indice + 2); }},
});

// Return occurrences (columns 109-110).
constexpr auto ocorrencias = std::to_array<FaixaOcorrencia>({
    {2, 2, toRetornoRegistroConfirmado},
    {3, 3, toRetornoRegistroRecusado},
    {6, 6, toRetornoLiquidado},
    {8, 8, toRetornoLiquidado},
    {9, 9, toRetornoBaixado},
    {11, 11, toRetornoTituloEmSer},
    {12, 12, toRetornoAbatimentoConcedido},
    {13, 13, toRetornoAbatimentoCancelado},
    {14, 14, toRetornoVencimentoAlterado},
    {16, 17, toRetornoComandoRecusado},
    {19, 19, toRetornoRecebimentoInstrucaoProtestar},
    {20, 20, toRetornoRecebimentoInstrucaoSustarProtesto},
    {23, 23, toRetornoEncaminhadoACartorio},
    {26, 30, toRetornoDebitoTarifas},
    {33, 33, toRetornoDebitoTarifas},
    {36, 44, toRetornoDebitoTarifas},
    {48, 48, toRetornoDebitoTarifas},
    {51, 56, toRetornoDebitoTarifas},
    {32, 32, toRetornoProtestado},
    {34, 34, toRetornoDespesasProtesto},
    {45, 45, toRetornoDespesasProtesto},
    {35, 35, toRetornoDespesasSustacaoProtesto},
    {46, 46, toRetornoDespesasSustacaoProtesto},
    {0, -1, toRetornoOutrasOcorrencias},
});

// Finds the kind by comparing codes as numbers: 08 becomes 8 and gives edDuplicataServico, while
// 10 has no row and ends as edOutros.
TEspecieDocumento especieRetorno(const QString& texto) {
    // Blank columns are settled before the conversion, so NumeroRetorno does not receive blank
    // text from here.
    if (platform::Trim(texto).isEmpty())
        return edOutros;
    struct Especie {
        int codigo;
        TEspecieDocumento especie;
    };
    static constexpr auto especiesRetorno = std::to_array<Especie>({{1, edDuplicataMercantil},
                                                                    {2, edNotaPromissoria},
                                                                    {3, edNotaSeguro},
                                                                    {4, edMensalidadeEscolar},
                                                                    {5, edRecibo},
                                                                    {6, edContrato},
                                                                    {7, edCosseguros},
                                                                    {8, edDuplicataServico},
                                                                    {9, edLetraCambio},
                                                                    {13, edNotaDebito}});
    const int codigo = NumeroRetorno(texto);
    for (const auto& e : especiesRetorno)
        if (e.codigo == codigo)
            return e.especie;
    return edOutros;
}

// The return has its own columns, not those of detalhe: the document amount is at 153-165 here and
// at 127-139 in a remittance. The rows need not cover the whole record, and columns without a row
// are not stored in the title.
const auto detalheRetorno = std::to_array<CampoRetorno<TblTitulo>>({
    {2, 3, [](TblTitulo& x, const QString& t) { x.Cedente().TipoInscricao = TipoInscricaoRetorno(t); }},
    {4, 17, [](TblTitulo& x, const QString& t) { x.Cedente().NumeroCPFCGC = t; }},
    {18, 21, [](TblTitulo& x, const QString& t) { x.Cedente().ContaBancaria().CodigoAgencia = t; }},
    {24, 28,
     [](TblTitulo& x, const QString& t) {
         x.Cedente().ContaBancaria().NumeroConta = t;
         // The table has no separate column for the beneficiary code, so the account number fills
         // both fields; the digit in column 29 is treated the same way.
         x.Cedente().CodigoCedente = t;
     }},
    {29, 29,
     [](TblTitulo& x, const QString& t) {
         x.Cedente().ContaBancaria().DigitoConta = t;
         x.Cedente().DigitoCodigoCedente = t;
     }},
    {38, 62, [](TblTitulo& x, const QString& t) { x.SeuNumero = t; }},
    {63, 70, [](TblTitulo& x, const QString& t) { x.NossoNumero = t; }},
    {83, 85, [](TblTitulo& x, const QString& t) { x.Carteira = t; }},
    {109, 110,
     [](TblTitulo& x, const QString& t) {
         // The ranges in ocorrencias do not overlap, so a code falls in at most one of them: 27
         // lies in 26-30 and gives toRetornoDebitoTarifas, while 32 has its own row and gives
         // toRetornoProtestado.
         x.TipoOcorrencia = OcorrenciaDoCodigo(ocorrencias, NumeroRetorno(t));
     }},
    {153, 165, [](TblTitulo& x, const QString& t) { x.ValorDocumento = ValorRetorno(t); }},
    {174, 175, [](TblTitulo& x, const QString& t) { x.EspecieDocumento = especieRetorno(t); }},
    {176, 188, [](TblTitulo& x, const QString& t) { x.ValorDespesaCobranca = ValorRetorno(t); }},
    {215, 227, [](TblTitulo& x, const QString& t) { x.ValorIOF = ValorRetorno(t); }},
    {228, 240, [](TblTitulo& x, const QString& t) { x.ValorAbatimento = ValorRetorno(t); }},
    {241, 253, [](TblTitulo& x, const QString& t) { x.ValorDesconto = ValorRetorno(t); }},
    {267, 279, [](TblTitulo& x, const QString& t) { x.ValorMoraJuros = ValorRetorno(t); }},
    {280, 292,
     [](TblTitulo& x, const QString& t) { x.ValorOutrosCreditos = ValorRetorno(platform::Trim(t)); }},
    {296, 301, [](TblTitulo& x, const QString& t) { x.DataCredito = DataRetorno(t); }},
    {325, 354, [](TblTitulo& x, const QString& t) { x.Sacado().Nome = t; }},
});

// Being noreturn, it lets the checks below stand as plain conditions with nothing to return after
// them.
[[noreturn]] void erro(const QString& mensagem) {
    throw platform::Exception(mensagem);
}

} // namespace

// The header is record 1 and the titles start at 2, so three titles end with trailer 5. The 9, the
// 393 blanks and the six places of the number make up the 400 columns.
QString TrailerRemessa400(int quantidadeTitulos) {
    return QStringLiteral("9") + QString(393, u' ') + N(QString::number(quantidadeTitulos + 2), 6);
}

// Runs for each title before its detail is built, so the first title of another bank stops the
// remittance. The comparison is between texts, with the title's code requested at width 3, so the
// bank has to be created with a three-character code, as 653 is.
void VerificarBancoRemessa400(const TblBancoClasse& banco, const TblTitulo& titulo) {
    if (N(titulo.Cedente().ContaBancaria().Banco().Codigo(), 3) != banco.Codigo())
        erro(
            QStringLiteral("Titulo não pertence ao banco %1 - %2").arg(banco.Codigo(), banco.GetNomeBanco()));
}

// Earlier lines in Remessa are discarded. An exception at some title leaves the header and the
// details before it in the list, which is complete only once this method returns.
bool TblBancoCNAB400::GerarRemessa(TblCobranca& ACobranca, QStringList& Remessa) const {
    MontarRemessa400(*this, ACobranca, cabecalho, detalhe, Remessa);
    return true;
}

bool TblBancoCNAB400::LerRetorno(TblCobranca& ACobranca, const QStringList& Retorno) const {
    // The old titles go before any check, so a refused header leaves the collection empty.
    // DataArquivo and NumeroArquivo keep their values until the checks below have passed.
    ACobranca.Titulos().Clear();
    // This has to come before Retorno.first(), which needs at least one element.
    if (Retorno.isEmpty())
        erro(QStringLiteral("O retorno está vazio. Não há dados para processar"));
    const QString& cabecalhoRetorno = Retorno.first();
    // The literal and the part compared are both 19 characters long and have to change together. A
    // shorter line just fails to match, since left answers what there is.
    if (cabecalhoRetorno.left(19) != QStringLiteral("02RETORNO01COBRANCA"))
        erro(ACobranca.NomeArquivo + QStringLiteral(" não é um arquivo de retorno de cobrança"));
    // mid counts from 0, so position 76 is column 77: these are the same three characters read
    // below as columns 77-79.
    if (cabecalhoRetorno.mid(76, 3) != Codigo())
        erro(QStringLiteral("Este não é um retorno de cobrança do banco %1 - %2")
                 .arg(Codigo(), GetNomeBanco()));
    const LinhaRetorno primeira{cabecalhoRetorno, 1};
    // The bank code and company name are taken from the header once and copied into each title of
    // the loop, because detalheRetorno has no rows for them.
    const QString codigoBanco = Colunas(primeira, 77, 79);
    const QString nomeEmpresa = platform::Trim(Colunas(primeira, 47, 76));
    ACobranca.DataArquivo = CampoConvertido(primeira, 95, 100, DataRetorno);
    ACobranca.NumeroArquivo = CampoConvertido(primeira, 109, 113, NumeroRetornoSemBrancos);

    // Type-1 records are the details; blank lines and other record types are passed over. The
    // titles read stay in the collection when a later record is refused.
    const qsizetype fimRegistros = FimDosRegistros(Retorno);
    // Index 0 is the header and index fimRegistros - 1 is left to the trailer check. With
    // fimRegistros at 5 the loop visits indexes 1, 2 and 3; at 2 or less it visits none.
    for (qsizetype i = 1; i < fimRegistros - 1; ++i) {
        if (Coluna(Retorno[i], 1) != u'1')
            continue;
        auto titulo = std::make_unique<TblTitulo>();
        titulo->Cedente().ContaBancaria().Banco().setCodigo(codigoBanco);
        titulo->Cedente().Nome = nomeEmpresa;
        // No row of detalheRetorno sets the payer's kind of registration, so it is fixed here.
        titulo->Sacado().TipoInscricao = tiOutro;
        const LinhaRetorno linha{Retorno[i], static_cast<int>(i) + 1};
        // The length is checked before the columns are read, as the rows of detalheRetorno reach
        // as far as column 354.
        VerificarTamanhoRegistro(linha, 400);
        LerRegistro(detalheRetorno, linha, *titulo);
        // Inserting at Count appends, which keeps the order of the file. Ownership passes to the
        // collection only after the record was read in full, so a failing record leaves no
        // half-filled title there.
        ACobranca.Titulos().Insert(ACobranca.Titulos().Count(), std::move(titulo));
    }
    // At this point the titles are already in the collection, so an exception from here does not
    // mean that Titulos() is empty.
    VerificarTrailers(Retorno, 1, fimRegistros, 400, Trailers400);
    return true;
}

} // namespace plant::boletos
