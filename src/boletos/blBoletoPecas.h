#pragma once

#include "boletos/blBoleto5.h"
#include "boletos/blCobrancaTipos.h"
#include "platform/base/DateTime.h"

#include <QImage>
#include <QString>
#include <QStringList>
#include <functional>

namespace plant::boletos {

class TblTitulo;
class TblCedente;

// The sections of the slip forms, in print order.
enum SecaoSlip { SecaoEntrega = 0, SecaoRecibo = 1, SecaoFicha = 2, SecaoCompensacao = 3, kSecoesSlip = 4 };

// The band name of each section.
QString BandaDaSecao(SecaoSlip secao);

// What a field of the slip shows; each role has one element per section (or none).
enum class Papel {
    NomeBanco,
    CodigoBanco,
    LegendaLocalPagamento,
    LocalPagamento,
    DataVencimento,
    LegendaNomeCedente,
    NomeCedente,
    EnderecoCedente,
    AgenciaCodigoCedente,
    LinhaDigitavel,
    LegendaInstrucoes,
    Instrucoes,
    DataDocumento,
    NumeroDocumento,
    CIP,
    EspecieDocumento,
    Aceite,
    DataProcessamento,
    NossoNumero,
    UsoBanco,
    Carteira,
    EspecieMoeda,
    QuantidadeMoeda,
    ValorMoeda,
    ValorDocumento,
    DescontoAbatimento,
    OutrasDeducoes,
    LegendaOutrasDeducoes,
    MoraMulta,
    OutrosAcrescimos,
    LegendaOutrosAcrescimos,
    ValorCobrado,
    SacadoNome,
    SacadoCPFCGC,
    SacadoRua,
    SacadoCEP,
    CodigoBaixa,
    LegendaAvalista,
    AvalistaNome,
    AvalistaCPFCGC,
    CodigoBarras
};

// The element name of a role in a section; empty when the section has no such field.
QString ElementoDoPapel(Papel papel, SecaoSlip secao);

// Writes a caption (or the memo's lines, one per entry) of the role's element in the section;
// nothing when the section has no such field.
void Escrever(TBoleto& form, SecaoSlip secao, Papel papel, const QString& texto);
void EscreverLinhas(TBoleto& form, SecaoSlip secao, Papel papel, const QStringList& linhas);

// The working texts of one fill: the bank class may rewrite the first five.
struct TextosBoleto {
    QString agenciaCodigoCedente, nossoNumero, carteira, especieDocumento, usoBanco;
    QString cip;
};

// The working texts of a fill: agency + "/" + beneficiary code (the code alone with
// AgenciaSoCodigo), the nosso número checked and, with ComDigito and the account asking for it,
// followed by "-" and its check digit, the portfolio and the account's CIP; then the bank class's
// formatting.
TextosBoleto TextosDeTrabalho(const TblTitulo& titulo, bool agenciaSoCodigo, bool comDigito);

// Enables the delivery receipt and the registration slip by the title's choices and fills every
// enabled section in print order.
void PreencherSecoes(TBoleto& form, const TblTitulo& titulo, const std::function<void(SecaoSlip)>& preencher);

// Raises "Nosso Número em branco ou Inválido (" + NossoNumero + ")!" when it is empty or its
// value is 0; a text that is not a number raises the conversion error.
void VerificarNossoNumero(const QString& nossoNumero);

// The standard instruction sentences (protest, rebate, discount, interest) when the title asks
// for them, amounts as "R$ #,##0.00", dates as "dd/mm/yyyy".
QStringList FrasesInstrucao(const TblTitulo& titulo);
// The correspondent-320 note: the fiduciary-assignment line (when ComCessao), the company line
// and the address line of the beneficiary, every field as stored.
QStringList NotaCorrespondente320(const TblCedente& cedente, bool comCessao);

// Formats of the slip texts: "dd/mm/yyyy" (empty for no date), "#,##0.00", "#,##0.00" only above 0.
QString DataBoleto(platform::TDateTime data);
QString ValorBoleto(const Currency& valor);
QString ValorPositivo(const Currency& valor);

// The payer block of a section: name, CPF/CNPJ by kind of registration, street line, postal-code
// line (all upper case).
void PreencherSacado(TBoleto& form, SecaoSlip secao, const TblTitulo& titulo);
// The guarantor line: name and CNPJ, or the caption and both fields emptied.
void PreencherAvalista(TBoleto& form, SecaoSlip secao, const TblTitulo& titulo);
// The value rows: discount/rebate, amount charged and other additions when above 0; other
// deductions and late charge always empty.
void PreencherValores(TBoleto& form, SecaoSlip secao, const TblTitulo& titulo);
// Moves the beneficiary name, its caption and the address label by whether the address is given.
void PosicionarEnderecoCedente(TBoleto& form, SecaoSlip secao, const QString& endereco);

// The logo picture of a bank for a box of that size: "<code>.png" or "<code>.bmp" from the logo
// folder, else (when NomeSemArquivo) a picture of the bank's name centred in the box, else none. The folder
// is the environment variable PLANT_BOLETO_LOGOS, else the key "Boletos/PastaLogos" of the ini file named by
// PLANT_BOLETO_SETTINGS; none set means no files.
QImage LogoDoBanco(const QString& codigo, const QString& nome, QSize caixa, bool nomeSemArquivo);
QString PastaLogos();

} // namespace plant::boletos
