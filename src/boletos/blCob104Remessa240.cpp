/*
 * Writes the Caixa CNAB240 remittance file. Each kind of record is a table of column ranges, where
 * a field takes either a fixed text or a function of the context: the collection, one title and
 * its index. GerarRemessaCNAB240 checks the titles and has MontarRegistro turn the tables into
 * lines, in the order file header, lot header, segments P and Q for each title, lot trailer, file
 * trailer. Sequence numbers and record counts are computed from the title index and the title
 * count, not from the lines written, so a new record type means changing those formulas too.
 */
#include "boletos/blBancoRegras.h"
#include "boletos/blCob104.h"
#include "boletos/blRegistroArquivo.h"
#include "platform/base/Exceptions.h"

namespace plant::boletos {

namespace {

using Contexto = ContextoRegistro;
using Campo = CampoRegistro<Contexto>;

// Every record is built to this length. In each of the six tables the ranges run from column 1 to
// 240 without gap or overlap, so widening one field means moving its neighbours.
constexpr int Tamanho = 240;

// Check digit of agency [5] and account [12].
QString digitoAgenciaConta(const Contexto& x) {
    // The digit covers the 17 digits of agency and account joined in this order. Both headers and
    // segment P use this function, so the three records agree.
    return Modulo11(N(Conta(x).CodigoAgencia, 5) + N(Conta(x).NumeroConta, 12), 9);
}

// Inscription type of the headers ("3" for other) and of the payer ("9" for other).
QString tipoInscricaoCabecalho(TTipoInscricao tipo) {
    // Apart from tiOutro the code is the enumerator's value plus one, so an enumerator of value 0
    // gives "1". Reordering TTipoInscricao would change the file.
    return QString::number(tipo == tiOutro ? 3 : static_cast<int>(tipo) + 1);
}
QString tipoInscricaoSacado(TTipoInscricao tipo) {
    // Same rule as for the headers except for tiOutro, which is why the two functions must not be
    // merged.
    return QString::number(tipo == tiOutro ? 9 : static_cast<int>(tipo) + 1);
}

// Movement codes of segments P and Q.
constexpr auto movimentos = std::to_array<CodigoOcorrencia>({
    {toRemessaRegistrar, u"01"},
    {toRemessaBaixar, u"02"},
    {toRemessaConcederAbatimento, u"04"},
    {toRemessaCancelarAbatimento, u"05"},
    {toRemessaAlterarVencimento, u"06"},
    {toRemessaConcederDesconto, u"07"},
    {toRemessaCancelarDesconto, u"08"},
    {toRemessaProtestar, u"09"},
    {toRemessaCancelarInstrucaoProtesto, u"10"},
    {toRemessaDispensarJuros, u"31"},
    {toRemessaAlterarNomeEnderecoSacado, u"31"},
});

// Segments P and Q both call this, so the two records of a title carry the same movement code.
QString movimento(const Contexto& x) {
    return CodigoDaOcorrencia(movimentos, Titulo(x));
}

QString emissao(const Contexto& x) {
    switch (Titulo(x).EmissaoBoleto) {
    case ebBancoEmite:
        return QStringLiteral("11");
    case ebClienteEmite:
        return QStringLiteral("22");
    case ebBancoReemite:
        return QStringLiteral("41");
    case ebBancoNaoReemite:
        // Leaves the switch for the return below, which also serves a value outside the listed
        // ones. Without a default label the compiler can warn when a new enumerator is not
        // handled.
        break;
    }
    return QStringLiteral("52");
}

// Kinds of document of segment P.
constexpr auto especies = std::to_array<CodigoEspecie>({
    {edCheque, u"01"},
    {edDuplicataMercantil, u"02"},
    {edDuplicataMercantialIndicacao, u"03"},
    {edDuplicataServico, u"04"},
    {edDuplicataServicoIndicacao, u"05"},
    {edDuplicataRural, u"06"},
    {edLetraCambio, u"07"},
    {edNotaCreditoComercial, u"08"},
    {edNotaCreditoExportacao, u"09"},
    {edNotaCreditoIndustrial, u"10"},
    {edNotaCreditoRural, u"11"},
    {edNotaPromissoria, u"12"},
    {edNotaPromissoriaRural, u"13"},
    {edTriplicataMercantil, u"14"},
    {edTriplicataServico, u"15"},
    {edNotaSeguro, u"16"},
    {edRecibo, u"17"},
    {edFatura, u"18"},
    {edNotaDebito, u"19"},
    {edApoliceSeguro, u"20"},
    {edMensalidadeEscolar, u"21"},
    {edParcelaConsorcio, u"22"},
});

// The table covers the same 22 kinds as the abbreviations printed on the slip but is kept apart
// from them, so a new kind has to be added in both places.
QString especie(const Contexto& x) {
    return CodigoDaEspecie(especies, Titulo(x).EspecieDocumento);
}

// Protest and write-off: the days from the due date to the instruction date, when it is later.
// Days that do not fit their field are refused, never cut.
bool instrucaoAposVencimento(const TblTitulo& t, platform::TDateTime data) {
    // The comparison is strict: an instruction date equal to the due date counts as no
    // instruction, and so does an unset date of 0 against an ordinary due date. Segment P uses
    // this test for the instruction code and, through prazo, for the number of days, so the two
    // fields cannot disagree.
    return t.DataVencimento < data;
}

// Gives the days as text, or an empty text when there is no instruction. With a due date of 10
// March and a protest date of 15 March the result is "5".
QString prazo(const Contexto& x, platform::TDateTime data, int largura, const char* nome) {
    const TblTitulo& t = Titulo(x);
    if (!instrucaoAposVencimento(t, data))
        return {};
    const int dias = platform::DaysBetween(t.DataVencimento, data);
    // The size is compared in decimal digits: two columns take up to 99 days and three up to 999.
    // A protest after 100 days therefore stops the whole remittance with a message naming the
    // title, instead of sending a different term to the bank.
    if (QString::number(dias).size() > largura)
        throw platform::Exception(
            QStringLiteral("Prazo de %1 de %2 dias não cabe no campo de %3 posições do arquivo remessa")
                .arg(QString::fromUtf8(nome))
                .arg(dias)
                .arg(largura) +
            IdentificacaoTitulo(x.titulo));
    return QString::number(dias);
}

// A date goes out only beside a positive amount, and only when it is set, 0 being the unset date.
// A discount date left on a title whose discount is zero is thus dropped, in line with the code
// "0" that segment P writes for it.
QString dataSeValor(Currency valor, platform::TDateTime data) {
    return valor > Currency() && data != 0 ? DataDDMMAAAA(data) : QString();
}

// Zero and negative amounts give an empty text, so the amount follows the same condition as the
// code column in front of it.
QString centavosSePositivo(Currency valor) {
    return valor > Currency() ? Centavos(valor) : QString();
}

// The file header carries lot 0000 and record type 0 in column 8. Column 143 holds "1" for a
// remittance; the return reader expects "2" in that column, so a file written here is not accepted
// as a return.
const auto cabecalhoArquivo = std::to_array<Campo>({
    {1, 3, Forma::Constante, nullptr, u"104"},
    {4, 7, Forma::Constante, nullptr, u"0000"},
    {8, 8, Forma::Constante, nullptr, u"0"},
    {9, 17, Forma::A, nullptr, u""},
    {18, 18, Forma::Constante,
     [](const Contexto& x) { return tipoInscricaoCabecalho(Cedente(x).TipoInscricao); }},
    {19, 32, Forma::N, [](const Contexto& x) { return Cedente(x).NumeroCPFCGC; }},
    {33, 48, Forma::N, [](const Contexto& x) { return Cedente(x).CodigoCedente; }},
    {49, 52, Forma::A, nullptr, u""},
    {53, 57, Forma::N, [](const Contexto& x) { return Conta(x).CodigoAgencia; }},
    {58, 58, Forma::N, [](const Contexto& x) { return Conta(x).DigitoAgencia; }},
    {59, 70, Forma::N, [](const Contexto& x) { return Conta(x).NumeroConta; }},
    {71, 71, Forma::N, [](const Contexto& x) { return Conta(x).DigitoConta; }},
    {72, 72, Forma::Constante, &digitoAgenciaConta},
    {73, 102, Forma::A, [](const Contexto& x) { return Cedente(x).Nome; }},
    {103, 132, Forma::A, nullptr, u"CAIXA ECONOMICA FEDERAL"},
    {133, 142, Forma::A, nullptr, u""},
    {143, 143, Forma::Constante, nullptr, u"1"},
    {144, 151, Forma::Constante, [](const Contexto& x) { return DataDDMMAAAA(x.cobranca->DataArquivo); }},
    {152, 157, Forma::Constante, [](const Contexto& x) { return HoraHHMMSS(x.cobranca->DataArquivo); }},
    {158, 163, Forma::N, [](const Contexto& x) { return QString::number(x.cobranca->NumeroArquivo); }},
    {164, 166, Forma::Constante, nullptr, u"030"},
    {167, 171, Forma::N, nullptr, u""},
    {172, 191, Forma::A, nullptr, u""},
    {192, 211, Forma::A,
     [](const Contexto& x) {
         // The collection's movement type shows up only in this text; the records of a test
         // remittance are otherwise built in the same way.
         return x.cobranca->TipoMovimento == tmRemessaTeste ? QStringLiteral("REMESSA-TESTE") : QString();
     }},
    {212, 240, Forma::A, nullptr, u""},
});

// Repeats the beneficiary of the file header, but not at the same columns: the inscription number
// is 15 wide here against 14 there, so the fields after it sit one column further right. The
// agency, for instance, moves from 53-57 to 54-58. Columns cannot be copied from one table to the
// other.
const auto cabecalhoLote = std::to_array<Campo>({
    {1, 3, Forma::Constante, nullptr, u"104"},
    {4, 7, Forma::Constante, nullptr, u"0001"},
    {8, 8, Forma::Constante, nullptr, u"1"},
    {9, 9, Forma::Constante, nullptr, u"R"},
    {10, 11, Forma::Constante, nullptr, u"01"},
    {12, 13, Forma::Constante, nullptr, u"00"},
    {14, 16, Forma::Constante, nullptr, u"020"},
    {17, 17, Forma::Constante, nullptr, u" "},
    {18, 18, Forma::Constante,
     [](const Contexto& x) { return tipoInscricaoCabecalho(Cedente(x).TipoInscricao); }},
    {19, 33, Forma::N, [](const Contexto& x) { return Cedente(x).NumeroCPFCGC; }},
    {34, 49, Forma::N, [](const Contexto& x) { return Cedente(x).CodigoCedente; }},
    {50, 53, Forma::A, nullptr, u""},
    {54, 58, Forma::N, [](const Contexto& x) { return Conta(x).CodigoAgencia; }},
    {59, 59, Forma::N, [](const Contexto& x) { return Conta(x).DigitoAgencia; }},
    {60, 71, Forma::N, [](const Contexto& x) { return Conta(x).NumeroConta; }},
    {72, 72, Forma::N, [](const Contexto& x) { return Conta(x).DigitoConta; }},
    {73, 73, Forma::Constante, &digitoAgenciaConta},
    {74, 103, Forma::A, [](const Contexto& x) { return Cedente(x).Nome; }},
    {104, 143, Forma::A, nullptr, u""},
    {144, 183, Forma::A, nullptr, u""},
    {184, 191, Forma::N, [](const Contexto& x) { return QString::number(x.cobranca->NumeroArquivo); }},
    {192, 199, Forma::Constante, [](const Contexto& x) { return DataDDMMAAAA(x.cobranca->DataArquivo); }},
    {200, 207, Forma::A, nullptr, u""},
    {208, 240, Forma::A, nullptr, u""},
});

// First record of a title: the account, the amounts, the dates and the instructions. It takes the
// odd sequence numbers and segment Q the even ones, so title index 0 gives 1 and 2, and index 1
// gives 3 and 4. The numbering holds only while each title writes exactly these two records, P
// first.
const auto segmentoP = std::to_array<Campo>({
    {1, 3, Forma::Constante, nullptr, u"104"},
    {4, 7, Forma::Constante, nullptr, u"0001"},
    {8, 8, Forma::Constante, nullptr, u"3"},
    {9, 13, Forma::N, [](const Contexto& x) { return QString::number(2 * x.indice + 1); }},
    {14, 14, Forma::Constante, nullptr, u"P"},
    {15, 15, Forma::Constante, nullptr, u" "},
    {16, 17, Forma::Constante, &movimento},
    {18, 22, Forma::N, [](const Contexto& x) { return Conta(x).CodigoAgencia; }},
    {23, 23, Forma::N, [](const Contexto& x) { return Conta(x).DigitoAgencia; }},
    {24, 35, Forma::N, [](const Contexto& x) { return Conta(x).NumeroConta; }},
    {36, 36, Forma::N, [](const Contexto& x) { return Conta(x).DigitoConta; }},
    {37, 37, Forma::Constante, &digitoAgenciaConta},
    {38, 46, Forma::A, nullptr, u""},
    {47, 57, Forma::N, [](const Contexto& x) { return Titulo(x).NossoNumero; }},
    {58, 60, Forma::Constante, nullptr, u"111"},
    {61, 62, Forma::Constante, &emissao},
    {63, 73, Forma::N, [](const Contexto& x) { return Titulo(x).SeuNumero; }},
    {74, 77, Forma::A, nullptr, u""},
    {78, 85, Forma::Constante, [](const Contexto& x) { return DataDDMMAAAA(Titulo(x).DataVencimento); }},
    {86, 100, Forma::Centavos, [](const Contexto& x) { return Centavos(Titulo(x).ValorDocumento); }},
    {101, 105, Forma::N, nullptr, u""},
    {106, 106, Forma::Constante, nullptr, u" "},
    {107, 108, Forma::Constante, &especie},
    {109, 109, Forma::Constante,
     [](const Contexto& x) { return Titulo(x).AceiteDocumento == adSim ? QStringLiteral("A") : QStringLiteral("N"); }},
    {110, 117, Forma::Constante, [](const Contexto& x) { return DataDDMMAAAA(Titulo(x).DataDocumento); }},
    {118, 118, Forma::Constante,
     [](const Contexto& x) {
         // The code "1" announces the interest date and amount in columns 119-141. Both are filled
         // under the same condition, a positive amount, so the three fields must change together.
         return Titulo(x).ValorMoraJuros > Currency() ? QStringLiteral("1") : QStringLiteral("4");
     }},
    {119, 126, Forma::N,
     [](const Contexto& x) { return dataSeValor(Titulo(x).ValorMoraJuros, Titulo(x).DataMoraJuros); }},
    {127, 141, Forma::Centavos, [](const Contexto& x) { return centavosSePositivo(Titulo(x).ValorMoraJuros); }},
    {142, 142, Forma::Constante,
     [](const Contexto& x) {
         // Discount follows the same pattern: "1" with its date and amount in the next two fields,
         // "0" with both of them empty.
         return Titulo(x).ValorDesconto > Currency() ? QStringLiteral("1") : QStringLiteral("0");
     }},
    {143, 150, Forma::N,
     [](const Contexto& x) { return dataSeValor(Titulo(x).ValorDesconto, Titulo(x).DataDesconto); }},
    {151, 165, Forma::Centavos, [](const Contexto& x) { return centavosSePositivo(Titulo(x).ValorDesconto); }},
    {166, 180, Forma::Centavos, [](const Contexto& x) { return Centavos(Titulo(x).ValorIOF); }},
    {181, 195, Forma::Centavos, [](const Contexto& x) { return Centavos(Titulo(x).ValorAbatimento); }},
    {196, 220, Forma::A, [](const Contexto& x) { return Titulo(x).SeuNumero; }},
    {221, 221, Forma::Constante,
     [](const Contexto& x) {
         // Protest code. With "1" the next field carries the days from the due date; with "3"
         // prazo returns an empty text for it.
         return instrucaoAposVencimento(Titulo(x), Titulo(x).DataProtesto) ? QStringLiteral("1")
                                                                            : QStringLiteral("3");
     }},
    {222, 223, Forma::N, [](const Contexto& x) { return prazo(x, Titulo(x).DataProtesto, 2, "protesto"); }},
    {224, 224, Forma::Constante,
     [](const Contexto& x) {
         // Write-off works like protest, but its code without an instruction is "2" and its days
         // may take three columns.
         return instrucaoAposVencimento(Titulo(x), Titulo(x).DataBaixa) ? QStringLiteral("1") : QStringLiteral("2");
     }},
    {225, 227, Forma::N, [](const Contexto& x) { return prazo(x, Titulo(x).DataBaixa, 3, "baixa"); }},
    {228, 229, Forma::Constante, nullptr, u"09"},
    {230, 239, Forma::A, nullptr, u""},
    {240, 240, Forma::A, nullptr, u""},
});

// Second record of a title, with the payer's identity and address. It has to follow the segment P
// of the same title at once, since its sequence number is that of P plus one.
const auto segmentoQ = std::to_array<Campo>({
    {1, 3, Forma::Constante, nullptr, u"104"},
    {4, 7, Forma::Constante, nullptr, u"0001"},
    {8, 8, Forma::Constante, nullptr, u"3"},
    {9, 13, Forma::N, [](const Contexto& x) { return QString::number(2 * x.indice + 2); }},
    {14, 14, Forma::Constante, nullptr, u"Q"},
    {15, 15, Forma::Constante, nullptr, u" "},
    {16, 17, Forma::Constante, &movimento},
    {18, 18, Forma::N, [](const Contexto& x) { return tipoInscricaoSacado(Sacado(x).TipoInscricao); }},
    {19, 33, Forma::N, [](const Contexto& x) { return Sacado(x).NumeroCPFCGC; }},
    {34, 73, Forma::A, [](const Contexto& x) { return Sacado(x).Nome; }},
    {74, 113, Forma::A, [](const Contexto& x) { return EnderecoCompleto(Sacado(x).Endereco()); }},
    {114, 128, Forma::A, [](const Contexto& x) { return Sacado(x).Endereco().Bairro; }},
    {129, 136, Forma::Cep, [](const Contexto& x) { return Sacado(x).Endereco().CEP.text(); }},
    {137, 151, Forma::A, [](const Contexto& x) { return Sacado(x).Endereco().Cidade; }},
    {152, 153, Forma::Uf, [](const Contexto& x) { return Sacado(x).Endereco().Estado.text(); }},
    {154, 154, Forma::Constante, nullptr, u"0"},
    {155, 169, Forma::N, nullptr, u""},
    {170, 209, Forma::A, nullptr, u""},
    {210, 212, Forma::A, nullptr, u""},
    {213, 232, Forma::A, nullptr, u""},
    {233, 240, Forma::A, nullptr, u""},
});

// The count covers the lot only: its header, two segments per title and this trailer. Three titles
// give 2 * 3 + 2 = 8. The totals further on get no value.
const auto trailerLote = std::to_array<Campo>({
    {1, 3, Forma::Constante, nullptr, u"104"},
    {4, 7, Forma::Constante, nullptr, u"0001"},
    {8, 8, Forma::Constante, nullptr, u"5"},
    {9, 17, Forma::A, nullptr, u""},
    {18, 23, Forma::N,
     [](const Contexto& x) { return QString::number(2 * x.cobranca->Titulos().Count() + 2); }},
    {24, 29, Forma::N, nullptr, u""},
    {30, 46, Forma::N, nullptr, u""},
    {47, 69, Forma::A, nullptr, u""},
    {70, 75, Forma::N, nullptr, u""},
    {76, 92, Forma::N, nullptr, u""},
    {93, 123, Forma::A, nullptr, u""},
    {124, 240, Forma::A, nullptr, u""},
});

// Closes the file with lot 9999 and a fixed count of one lot. The record count is that of the lot
// trailer plus the file's own header and trailer, so three titles give 10, the number of lines
// GerarRemessaCNAB240 writes.
const auto trailerArquivo = std::to_array<Campo>({
    {1, 3, Forma::Constante, nullptr, u"104"},
    {4, 7, Forma::Constante, nullptr, u"9999"},
    {8, 8, Forma::Constante, nullptr, u"9"},
    {9, 17, Forma::A, nullptr, u""},
    {18, 23, Forma::N, nullptr, u"000001"},
    {24, 29, Forma::N,
     [](const Contexto& x) { return QString::number(2 * x.cobranca->Titulos().Count() + 4); }},
    {30, 35, Forma::A, nullptr, u""},
    {36, 240, Forma::A, nullptr, u""},
});

// The tables write bank 104 as a fixed text, so a title of another bank has to be stopped here or
// it would go out under the wrong code. The message names the title by its nosso número.
void verificarBanco(const TblTitulo& t, const QString& nomeBanco) {
    if (N(t.Cedente().ContaBancaria().Banco().Codigo(), 3) != QStringLiteral("104"))
        throw platform::Exception(QStringLiteral("O título (Nosso Número: %1) não pertence ao banco %2 (%3)")
                                      .arg(t.NossoNumero, QStringLiteral("104"), nomeBanco));
}

} // namespace

bool TblBanco104::GerarRemessaCNAB240(TblCobranca& ACobranca, QStringList& Remessa) const {
    // Emptied before the checks, so a refusal at the start leaves no lines of an earlier run.
    Remessa.clear();
    const TblTituloList& titulos = ACobranca.Titulos();
    // The headers are built from the first title, so the collection must hold at least one.
    if (titulos.Count() == 0)
        throw platform::Exception(QStringLiteral("Não há títulos para gerar remessa"));
    // The first title is checked ahead of the loop because the two headers already use its data.
    verificarBanco(titulos.Items(0), GetNomeBanco());
    // The context keeps pointers, not copies: the collection and its titles must stay in place
    // while records are built. The trailers reuse this context, as their counts come from the
    // collection and not from the index.
    const Contexto cabecalho{&ACobranca, &titulos.Items(0), 0};
    Remessa << MontarRegistro(cabecalhoArquivo, cabecalho, Tamanho);
    Remessa << MontarRegistro(cabecalhoLote, cabecalho, Tamanho);
    for (int i = 0; i < titulos.Count(); ++i) {
        const TblTitulo& t = titulos.Items(i);
        // A title of another bank further down throws here, and the lines built so far stay in
        // Remessa. Callers should use the list only after a normal return.
        verificarBanco(t, GetNomeBanco());
        const Contexto detalhe{&ACobranca, &t, i};
        Remessa << MontarRegistro(segmentoP, detalhe, Tamanho);
        Remessa << MontarRegistro(segmentoQ, detalhe, Tamanho);
    }
    Remessa << MontarRegistro(trailerLote, cabecalho, Tamanho);
    Remessa << MontarRegistro(trailerArquivo, cabecalho, Tamanho);
    // Refusals come as exceptions, so a normal return is always True.
    return true;
}

} // namespace plant::boletos
