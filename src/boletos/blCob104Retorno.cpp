/*
 * Reads Caixa return files, CNAB240 and CNAB400, into the titles of a collection. Both readers
 * clear the titles, check the header, take the file's date and number, turn the detail records
 * into titles and check the trailers last. Tables pair column ranges with functions that store the
 * text in a beneficiary or a title, and occurrence tables translate the bank's codes. In CNAB240 a
 * title is spread over segments T and U and its beneficiary comes from the file header; in CNAB400
 * one record holds it. Refusals are exceptions, so a normal return gives True.
 */
#include "boletos/blCob104.h"
#include "boletos/blCobranca.h"
#include "boletos/blRegistroArquivo.h"
#include "platform/base/Exceptions.h"
#include "platform/base/Format.h"
#include "platform/base/Text.h"

namespace plant::boletos {

namespace {

// CNAB240 occurrences (segment T, columns 16-17).
constexpr auto ocorrencias240 = std::to_array<FaixaOcorrencia>({
    {2, 2, toRetornoRegistroConfirmado},
    {3, 3, toRetornoRegistroRecusado},
    {30, 30, toRetornoRegistroRecusado},
    {6, 6, toRetornoLiquidado},
    {17, 17, toRetornoLiquidado},
    {9, 9, toRetornoBaixado},
    {12, 12, toRetornoRecebimentoInstrucaoConcederAbatimento},
    {13, 13, toRetornoRecebimentoInstrucaoCancelarAbatimento},
    {14, 14, toRetornoRecebimentoInstrucaoAlterarVencimento},
    {19, 19, toRetornoRecebimentoInstrucaoProtestar},
    {20, 20, toRetornoRecebimentoInstrucaoSustarProtesto},
    {23, 23, toRetornoEncaminhadoACartorio},
    {24, 24, toRetornoRetiradoDeCartorio},
    {25, 25, toRetornoProtestado},
    {26, 26, toRetornoComandoRecusado},
    {27, 27, toRetornoRecebimentoInstrucaoAlterarDados},
    {28, 28, toRetornoDebitoTarifas},
    {36, 36, toRetornoRecebimentoInstrucaoConcederDesconto},
    {37, 37, toRetornoRecebimentoInstrucaoCancelarDesconto},
    {43, 43, toRetornoProtestoOuSustacaoEstornado},
    {44, 44, toRetornoBaixaOuLiquidacaoEstornada},
    {45, 45, toRetornoDadosAlterados},
    {0, -1, toRetornoOutrasOcorrencias},
});

// CNAB400 occurrences (detail, columns 80-82).
constexpr auto ocorrencias400 = std::to_array<FaixaOcorrencia>({
    {1, 1, toRetornoRegistroConfirmado},
    {2, 2, toRetornoBaixado},
    {23, 24, toRetornoBaixado},
    {3, 3, toRetornoAbatimentoConcedido},
    {4, 4, toRetornoAbatimentoCancelado},
    {5, 5, toRetornoVencimentoAlterado},
    {6, 12, toRetornoDadosAlterados},
    {30, 30, toRetornoDadosAlterados},
    {20, 20, toRetornoTituloEmSer},
    {21, 22, toRetornoLiquidado},
    {25, 25, toRetornoProtestado},
    {26, 26, toRetornoEncaminhadoACartorio},
    {27, 27, toRetornoProtestoSustado},
    {28, 29, toRetornoProtestoOuSustacaoEstornado},
    {31, 32, toRetornoDebitoTarifas},
    {33, 33, toRetornoBaixaOuLiquidacaoEstornada},
    {99, 99, toRetornoRegistroRecusado},
    {0, -1, toRetornoOutrasOcorrencias},
});

// The same text as GetNomeBanco, kept separately for the messages, so a change of name has to be
// made in both places.
const QString NomeBanco = QStringLiteral("Caixa Econ. Federal");

// Being marked as never returning, it lets the checks below go on without an else or a return
// after the call.
[[noreturn]] void erro(const QString& mensagem) {
    throw platform::Exception(mensagem);
}

QString trim(const QString& texto) {
    return platform::Trim(texto);
}

// The file header of a CNAB240 return: the beneficiary of every title of the file.
const auto cedente240 = std::to_array<CampoRetorno<TblCedente>>({
    {1, 3, [](TblCedente& c, const QString& t) { c.ContaBancaria().Banco().setCodigo(t); }},
    {18, 18, [](TblCedente& c, const QString& t) { c.TipoInscricao = TipoInscricaoRetorno(t); }},
    {19, 32, [](TblCedente& c, const QString& t) { c.NumeroCPFCGC = t; }},
    {33, 48, [](TblCedente& c, const QString& t) { c.CodigoCedente = t; }},
    {53, 57, [](TblCedente& c, const QString& t) { c.ContaBancaria().CodigoAgencia = t; }},
    {58, 58, [](TblCedente& c, const QString& t) { c.ContaBancaria().DigitoAgencia = t; }},
    {59, 70, [](TblCedente& c, const QString& t) { c.ContaBancaria().NumeroConta = t; }},
    {71, 71, [](TblCedente& c, const QString& t) { c.ContaBancaria().DigitoConta = t; }},
    {73, 102, [](TblCedente& c, const QString& t) { c.Nome = trim(t); }},
});

// Identity, due date, face value and payer of the title. None of these fields is also set by
// segmentoU, so reading U into the same title overwrites nothing that T gave.
const auto segmentoT = std::to_array<CampoRetorno<TblTitulo>>({
    {16, 17,
     [](TblTitulo& x, const QString& t) {
         // Several codes may share one occurrence: 6 and 17 both become toRetornoLiquidado.
         x.TipoOcorrencia = OcorrenciaDoCodigo(ocorrencias240, NumeroRetorno(t));
     }},
    {47, 56, [](TblTitulo& x, const QString& t) { x.NossoNumero = t; }},
    {59, 69, [](TblTitulo& x, const QString& t) { x.SeuNumero = t; }},
    {74, 81, [](TblTitulo& x, const QString& t) { x.DataVencimento = DataRetorno(t); }},
    {82, 96, [](TblTitulo& x, const QString& t) { x.ValorDocumento = ValorRetorno(t); }},
    {133, 133, [](TblTitulo& x, const QString& t) { x.Sacado().TipoInscricao = TipoInscricaoRetorno(t); }},
    {134, 148, [](TblTitulo& x, const QString& t) { x.Sacado().NumeroCPFCGC = t; }},
    {149, 188, [](TblTitulo& x, const QString& t) { x.Sacado().Nome = trim(t); }},
    {199, 213, [](TblTitulo& x, const QString& t) { x.ValorDespesaCobranca = ValorRetorno(t); }},
    {214, 223, [](TblTitulo& x, const QString& t) { x.MotivoRejeicaoComando = t; }},
});

// The amounts and the credit date that complete a title. A title made from a segment U alone has
// only these and the beneficiary.
const auto segmentoU = std::to_array<CampoRetorno<TblTitulo>>({
    {18, 32, [](TblTitulo& x, const QString& t) { x.ValorMoraJuros = ValorRetorno(t); }},
    {33, 47, [](TblTitulo& x, const QString& t) { x.ValorDesconto = ValorRetorno(t); }},
    {48, 62, [](TblTitulo& x, const QString& t) { x.ValorAbatimento = ValorRetorno(t); }},
    {63, 77, [](TblTitulo& x, const QString& t) { x.ValorIOF = ValorRetorno(t); }},
    {108, 122, [](TblTitulo& x, const QString& t) { x.ValorOutrasDespesas = ValorRetorno(trim(t)); }},
    {123, 137, [](TblTitulo& x, const QString& t) { x.ValorOutrosCreditos = ValorRetorno(trim(t)); }},
    {146, 153, [](TblTitulo& x, const QString& t) { x.DataCredito = DataRetorno(t); }},
});

// The detail of a CNAB400 return; the bank code and the company name come from the header.
const auto detalhe400 = std::to_array<CampoRetorno<TblTitulo>>({
    {2, 3, [](TblTitulo& x, const QString& t) { x.Cedente().TipoInscricao = TipoInscricaoRetorno(t); }},
    {4, 17, [](TblTitulo& x, const QString& t) { x.Cedente().NumeroCPFCGC = t; }},
    {18, 21, [](TblTitulo& x, const QString& t) { x.Cedente().ContaBancaria().CodigoAgencia = t; }},
    {22, 32, [](TblTitulo& x, const QString& t) { x.Cedente().ContaBancaria().NumeroConta = t; }},
    {33, 33, [](TblTitulo& x, const QString& t) { x.Cedente().ContaBancaria().DigitoConta = t; }},
    {38, 62, [](TblTitulo& x, const QString& t) { x.SeuNumero = t; }},
    {63, 72, [](TblTitulo& x, const QString& t) { x.NossoNumero = t; }},
    {80, 82,
     [](TblTitulo& x, const QString& t) {
         // The codes have to go through the table of their own layout: 2 confirms a registration
         // in CNAB240 but means a write-off in CNAB400.
         x.TipoOcorrencia = OcorrenciaDoCodigo(ocorrencias400, NumeroRetorno(t));
         // The code is also kept as text, because the table merges some of them: 23 and 24 both
         // become toRetornoBaixado and could not be told apart afterwards.
         x.MotivoRejeicaoComando = t;
     }},
    {107, 108, [](TblTitulo& x, const QString& t) { x.Carteira = t; }},
    {153, 165, [](TblTitulo& x, const QString& t) { x.ValorDocumento = ValorRetorno(t); }},
    {176, 188, [](TblTitulo& x, const QString& t) { x.ValorDespesaCobranca = ValorRetorno(t); }},
    {215, 227, [](TblTitulo& x, const QString& t) { x.ValorIOF = ValorRetorno(t); }},
    {228, 240, [](TblTitulo& x, const QString& t) { x.ValorAbatimento = ValorRetorno(t); }},
    {241, 253, [](TblTitulo& x, const QString& t) { x.ValorDesconto = ValorRetorno(t); }},
    {267, 279, [](TblTitulo& x, const QString& t) { x.ValorMoraJuros = ValorRetorno(t); }},
    {280, 292, [](TblTitulo& x, const QString& t) { x.ValorOutrosCreditos = ValorRetorno(trim(t)); }},
    {294, 299, [](TblTitulo& x, const QString& t) { x.DataCredito = DataRetorno(t); }},
    {325, 354, [](TblTitulo& x, const QString& t) { x.Sacado().Nome = t; }},
});

// A CNAB240 return closes with the trailer of its lot and the trailer of the file (record types
// 5 and 9 in column 8), after the file header and the lot header.
constexpr auto trailers240 = std::to_array<TrailerRetorno>({
    {8, u'5', u"trailer do lote"},
    {8, u'9', u"trailer do arquivo"},
});

// Has to run before the first line is taken, since first() needs a list that is not empty.
void verificarVazio(const QStringList& retorno) {
    if (retorno.isEmpty())
        erro(QStringLiteral("O retorno está vazio. Não há dados para processar"));
}

// Records the layout in the collection in either case: the expected one when the first line has
// the right length, laOutro just before the exception when it has not.
void verificarTamanho(TblCobranca& cobranca, const QString& primeira, int tamanho, TLayoutArquivo layout) {
    if (primeira.size() != tamanho) {
        cobranca.LayoutArquivo = laOutro;
        erro(QStringLiteral("Tamanho de registro diferente de %1 bytes. Tamanho = %2 bytes")
                 .arg(tamanho)
                 .arg(primeira.size()));
    }
    cobranca.LayoutArquivo = layout;
}

// Reads a detail record of the file's record length into the title.
template <class Campos>
void lerDetalhe(const Campos& campos, const LinhaRetorno& linha, int tamanho, TblTitulo& titulo) {
    // The length is checked before any column is read, because the tables rely on the fixed
    // positions of a full record.
    VerificarTamanhoRegistro(linha, tamanho);
    LerRegistro(campos, linha, titulo);
}

// Appends the title itself: it was made for this record alone.
void acrescentar(TblCobranca& cobranca, std::unique_ptr<TblTitulo> titulo) {
    // Inserting at the current count puts the title at the end, so the collection keeps the order
    // of the file. The list takes over ownership.
    cobranca.Titulos().Insert(cobranca.Titulos().Count(), std::move(titulo));
}

} // namespace

bool TblBanco104::LerRetornoCNAB240(TblCobranca& ACobranca, const QStringList& Retorno) const {
    ACobranca.Titulos().Clear();
    verificarVazio(Retorno);
    const QString& cabecalho = Retorno.first();
    verificarTamanho(ACobranca, cabecalho, 240, laCNAB240);
    // Position 142 counted from 0 is column 143, where a return has "2" and the remittance writer
    // puts "1".
    if (cabecalho.mid(142, 1) != QStringLiteral("2"))
        erro(ACobranca.NomeArquivo +
             QStringLiteral(" não é um arquivo de retorno de cobrança com layout CNAB240"));
    // The first three columns must hold this bank's own code, so a return of another bank is
    // refused before anything is read from it.
    if (cabecalho.left(3) != Codigo())
        erro(QStringLiteral("Este não é um retorno de cobrança do banco %1 - %2").arg(Codigo(), NomeBanco));
    if (cabecalho.mid(7, 1) != QStringLiteral("0"))
        erro(QStringLiteral(
            "Este não é um registro HEADER válido para arquivo de retorno de cobrança com layout CNAB240"));
    // Filled once from the file header and then copied into each title, as the segment tables have
    // no columns for the beneficiary.
    TblCedente cedente;
    LerRegistro(cedente240, LinhaDoRetorno(Retorno, 0), cedente);

    const LinhaRetorno lote = LinhaDoRetorno(Retorno, 1);
    // Columns 9-11 of the second line: a return lot has T01 where the remittance writer puts R and
    // 01.
    if (lote.texto.mid(8, 3) != QStringLiteral("T01"))
        erro(QStringLiteral("Este não é um lote de retorno de cobrança"));
    // Date and number are taken from the lot header, at the same columns the remittance writer
    // uses for them in its own lot header.
    ACobranca.DataArquivo = CampoConvertido(lote, 192, 199, DataRetorno);
    ACobranca.NumeroArquivo = CampoConvertido(lote, 184, 191, NumeroRetornoSemBrancos);

    // Each segment T opens a title of its own; the segment U right after it completes that
    // title. A segment U without its T still reports its amounts and credit date: it gives a title
    // of its own, holding the beneficiary and what the U says. Other segments and blank lines are
    // passed over. The titles read stay in the collection when a later record is refused.
    const qsizetype fimRegistros = FimDosRegistros(Retorno);
    // The last two records are the trailers and stay out of the loop. With fimRegistros at 6 the
    // limit is 4, so the records at 2 and 3 are read. In a shorter file the limit falls below the
    // start and the loop does not run; the signed type keeps the subtraction from wrapping.
    const qsizetype fim = fimRegistros - 2;
    qsizetype i = 2;
    while (i < fim) {
        const QChar segmento = Coluna(Retorno[i], 14);
        if (segmento != u'T' && segmento != u'U') {
            // Every path through the loop moves on by at least one record: here, after a T, or
            // after a U.
            ++i;
            continue;
        }
        auto titulo = std::make_unique<TblTitulo>();
        titulo->Cedente().Assign(cedente);
        // A segment U without its T skips this block with i still on it, and the next block then
        // reads it into the new title.
        if (segmento == u'T') {
            lerDetalhe(segmentoT, LinhaDoRetorno(Retorno, i), 240, *titulo);
            ++i;
        }
        // After a T the index may have reached the trailers, so the limit is tested again before
        // looking for a U. When the next record is another T, this title is closed without a U and
        // that T opens the following one.
        if (i < fim && Coluna(Retorno[i], 14) == u'U') {
            lerDetalhe(segmentoU, LinhaDoRetorno(Retorno, i), 240, *titulo);
            ++i;
        }
        // Added only after its segments have been read, so a title whose record is refused halfway
        // never enters the collection.
        acrescentar(ACobranca, std::move(titulo));
    }
    // The trailers are checked after the details, so a refusal at this point comes with all the
    // titles already in the collection.
    VerificarTrailers(Retorno, 2, fimRegistros, 240, trailers240);
    return true;
}

bool TblBanco104::LerRetornoCNAB400(TblCobranca& ACobranca, const QStringList& Retorno) const {
    ACobranca.Titulos().Clear();
    verificarVazio(Retorno);
    const QString& cabecalho = Retorno.first();
    verificarTamanho(ACobranca, cabecalho, 400, laCNAB400);
    // These 19 characters tell a return from a remittance, which opens with 01REMESSA01.
    if (cabecalho.left(19) != QStringLiteral("02RETORNO01COBRANCA"))
        erro(ACobranca.NomeArquivo +
             QStringLiteral(" não é um arquivo de retorno de cobrança com layout CNAB400"));
    // In this layout the bank code sits in columns 77-79 of the header, not at the start of the
    // line; mid counts from 0.
    if (cabecalho.mid(76, 3) != Codigo())
        erro(QStringLiteral("Este não é um retorno de cobrança do banco %1 - %2").arg(Codigo(), NomeBanco));
    const LinhaRetorno primeira = LinhaDoRetorno(Retorno, 0);
    const QString codigoBanco = Colunas(primeira, 77, 79);
    const QString nomeEmpresa = trim(Colunas(primeira, 47, 76));
    // The date has six columns here against eight in CNAB240, and the number five against eight.
    ACobranca.DataArquivo = CampoConvertido(primeira, 95, 100, DataRetorno);
    ACobranca.NumeroArquivo = CampoConvertido(primeira, 390, 394, NumeroRetornoSemBrancos);

    // Type-1 records are the details; blank lines and other record types are passed over. The
    // titles read stay in the collection when a later record is refused.
    const qsizetype fimRegistros = FimDosRegistros(Retorno);
    // Starts after the header and stops before the last record, the trailer. With fimRegistros at
    // 5 the records at 1 to 3 are looked at.
    for (qsizetype i = 1; i < fimRegistros - 1; ++i) {
        if (Coluna(Retorno[i], 1) != u'1')
            continue;
        auto titulo = std::make_unique<TblTitulo>();
        // The detail table sets neither of these two fields, so reading the record afterwards
        // keeps the header's values and only adds the rest of the beneficiary.
        titulo->Cedente().ContaBancaria().Banco().setCodigo(codigoBanco);
        titulo->Cedente().Nome = nomeEmpresa;
        lerDetalhe(detalhe400, LinhaDoRetorno(Retorno, i), 400, *titulo);
        acrescentar(ACobranca, std::move(titulo));
    }
    VerificarTrailers(Retorno, 1, fimRegistros, 400, Trailers400);
    return true;
}

} // namespace plant::boletos
