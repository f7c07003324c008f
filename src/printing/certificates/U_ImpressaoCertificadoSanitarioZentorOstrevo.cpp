#include "printing/certificates/U_ImpressaoCertificadoSanitarioZentorOstrevo.h"

#include "printing/certificates/U_Impressao_Certificado_Sanitario_Zentor.h"

namespace plant::U_ImpressaoCertificadoSanitarioZentorOstrevo {

namespace {

using namespace U_Impressao_Certificado_Sanitario_Zentor;

// What the Ostrevo certificate prints differently from the Zentor template: the edible
// layout on both, its own stamping tags and today's date when none is typed.
const Member& Ostrevo() {
    static const Member membro = [] {
        Member m = Zentor();
        m.NaoComestivel = m.Comestivel;
        m.TagCursor = " /*PRG# 8274*/ ";
        m.TagUpdate = " /*PRG# 8274*/ ";
        m.DataSemDigitar = UntypedDate::Today;
        return m;
    }();
    return membro;
}

} // namespace

void ImprimeCertificadoSanitario(TF_CertificadoInspecao*& Form) {
    ImprimeCertificado(Form, Ostrevo());
}

} // namespace plant::U_ImpressaoCertificadoSanitarioZentorOstrevo
