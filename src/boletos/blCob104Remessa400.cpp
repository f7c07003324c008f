/*
 * Writes the Caixa CNAB400 remittance file. Two tables describe the 400 columns of the header and
 * of the single detail record each title gets, every field being a fixed text or a function of the
 * context. GerarRemessaCNAB400 hands both tables to MontarRemessa400, which fills the list of
 * lines. In both tables the ranges follow each other from column 1 to 400 without gap or overlap,
 * so a change of width moves the fields after it.
 */
#include "boletos/blBancoRegras.h"
#include "boletos/blCob104.h"
#include "boletos/blCobCNAB400.h"
#include "boletos/blRegistroArquivo.h"

namespace plant::boletos {

namespace {

using Contexto = ContextoRegistro;
using Campo = CampoRegistro<Contexto>;

// The header has the fixed sequence number 000001 in its last six columns, which is why the
// details start at 2. Its opening, 01REMESSA01 and then COBRANCA, differs from the
// 02RETORNO01COBRANCA that the return reader asks for, so a remittance is not accepted as a
// return.
const auto cabecalho = std::to_array<Campo>({
    {1, 11, Forma::Constante, nullptr, u"01REMESSA01"},
    {12, 26, Forma::A, nullptr, u"COBRANCA"},
    {27, 30, Forma::N, [](const Contexto& x) { return Conta(x).CodigoAgencia; }},
    {31, 41, Forma::N, [](const Contexto& x) { return Conta(x).NumeroConta; }},
    {42, 42, Forma::A, [](const Contexto& x) { return Conta(x).DigitoConta; }},
    {43, 46, Forma::A, nullptr, u""},
    {47, 76, Forma::A, [](const Contexto& x) { return Cedente(x).Nome; }},
    {77, 79, Forma::N, [](const Contexto& x) { return Conta(x).Banco().Codigo(); }},
    {80, 94, Forma::A, nullptr, u"C ECON FEDERAL"},
    {95, 100, Forma::Constante, [](const Contexto& x) { return DataDDMMAA(x.cobranca->DataArquivo); }},
    {101, 389, Forma::A, nullptr, u""},
    {390, 394, Forma::N, [](const Contexto& x) { return QString::number(x.cobranca->NumeroArquivo); }},
    {395, 400, Forma::Constante, nullptr, u"000001"},
});

// One record holds both the title and its payer. The sequence number is the index plus 2, so the
// first title (index 0) is record 2. Unlike the CNAB240 segments, the fields at 109-110, 148-149
// and 150 are fixed texts: the title's occurrence, document kind and acceptance do not change
// them. The return reader takes the document number at 38-62, the nosso número at 63-72 and the
// carteira at 107-108 from these same columns.
const auto detalhe = std::to_array<Campo>({
    {1, 1, Forma::Constante, nullptr, u"1"},
    {2, 3, Forma::N, [](const Contexto& x) { return TipoInscricao2(Cedente(x).TipoInscricao); }},
    {4, 17, Forma::N, [](const Contexto& x) { return Cedente(x).NumeroCPFCGC; }},
    {18, 21, Forma::N, [](const Contexto& x) { return Conta(x).CodigoAgencia; }},
    {22, 32, Forma::N, [](const Contexto& x) { return Conta(x).NumeroConta; }},
    {33, 33, Forma::A, [](const Contexto& x) { return Conta(x).DigitoConta; }},
    {34, 35, Forma::A, nullptr, u""},
    {36, 37, Forma::Constante, nullptr, u"00"},
    {38, 62, Forma::A, [](const Contexto& x) { return Titulo(x).SeuNumero; }},
    {63, 72, Forma::N, [](const Contexto& x) { return Titulo(x).NossoNumero; }},
    {73, 73, Forma::N, [](const Contexto& x) { return Titulo(x).CalcularDigitoNossoNumero(); }},
    {74, 76, Forma::A, nullptr, u""},
    {77, 106, Forma::A, [](const Contexto& x) { return TextoInstrucoes(Titulo(x)); }},
    {107, 108, Forma::N, [](const Contexto& x) { return Titulo(x).Carteira; }},
    {109, 110, Forma::Constante, nullptr, u"01"},
    {111, 120, Forma::A, [](const Contexto& x) { return Titulo(x).SeuNumero; }},
    {121, 126, Forma::Constante, [](const Contexto& x) { return DataDDMMAA(Titulo(x).DataVencimento); }},
    {127, 139, Forma::Centavos, [](const Contexto& x) { return Centavos(Titulo(x).ValorDocumento); }},
    {140, 142, Forma::N, [](const Contexto& x) { return Conta(x).Banco().Codigo(); }},
    {143, 147, Forma::N, nullptr, u""},
    {148, 149, Forma::Constante, nullptr, u"09"},
    {150, 150, Forma::Constante, nullptr, u"N"},
    {151, 156, Forma::Constante, [](const Contexto& x) { return DataDDMMAA(Titulo(x).DataDocumento); }},
    {157, 160, Forma::A, nullptr, u""},
    {161, 173, Forma::N, nullptr, u""},
    {174, 179, Forma::N, nullptr, u""},
    {180, 192, Forma::N, nullptr, u""},
    {193, 205, Forma::N, nullptr, u""},
    {206, 218, Forma::N, nullptr, u""},
    {219, 220, Forma::N, [](const Contexto& x) { return TipoInscricao2(Sacado(x).TipoInscricao); }},
    {221, 234, Forma::N, [](const Contexto& x) { return Sacado(x).NumeroCPFCGC; }},
    {235, 274, Forma::A, [](const Contexto& x) { return Sacado(x).Nome; }},
    {275, 314, Forma::A, [](const Contexto& x) { return EnderecoCompleto(Sacado(x).Endereco()); }},
    {315, 326, Forma::A, [](const Contexto& x) { return Sacado(x).Endereco().Bairro; }},
    {327, 334, Forma::Cep, [](const Contexto& x) { return Sacado(x).Endereco().CEP.text(); }},
    {335, 349, Forma::A, [](const Contexto& x) { return Sacado(x).Endereco().Cidade; }},
    {350, 351, Forma::Uf, [](const Contexto& x) { return Sacado(x).Endereco().Estado.text(); }},
    {352, 357, Forma::N, nullptr, u""},
    {358, 367, Forma::N, nullptr, u""},
    {368, 389, Forma::A, nullptr, u""},
    {390, 391, Forma::Constante, nullptr, u"00"},
    {392, 393, Forma::Constante, nullptr, u"00"},
    {394, 394, Forma::Constante, nullptr, u"1"},
    {395, 400, Forma::N, [](const Contexto& x) { return QString::number(x.indice + 2); }},
});

} // namespace

bool TblBanco104::GerarRemessaCNAB400(TblCobranca& ACobranca, QStringList& Remessa) const {
    // This bank object goes along with the tables. True is returned whenever the call comes back,
    // so a failure can reach the caller only as an exception.
    MontarRemessa400(*this, ACobranca, cabecalho, detalhe, Remessa);
    return true;
}

} // namespace plant::boletos
