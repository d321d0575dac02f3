#include "main_window/MirvaneFRM.h"

#include "main_window/PileLayout.h"

MirvaneFRM::MirvaneFRM(rt::Runtime& runtime)
    : MirvaneFRMDefinition(runtime)
{
    rt::bind_procedures(*this, procedures());
}

rt::Procedures<MirvaneFRM> const& MirvaneFRM::procedures()
{
    static rt::Procedures<MirvaneFRM> const table {
        rt::on_click(&MirvaneFRM::Command1, &MirvaneFRM::Command1_Click),
        rt::on_click(&MirvaneFRM::GetPush, &MirvaneFRM::GetPush_Click),
        rt::on_click(&MirvaneFRM::StopPush, &MirvaneFRM::StopPush_Click),
        rt::on_click(&MirvaneFRM::Inter, &MirvaneFRM::Inter_Click),
        rt::on_click(&MirvaneFRM::ChangeScin, &MirvaneFRM::ChangeScin_Click),
        rt::on_click(&MirvaneFRM::Exit, &MirvaneFRM::Exit_Click),
        rt::on_click(&MirvaneFRM::WhatCanIDo, &MirvaneFRM::WhatCanIDo_Click),
        rt::on_click(&MirvaneFRM::About, &MirvaneFRM::About_Click),
        rt::on_timer(&MirvaneFRM::Timer1, &MirvaneFRM::Timer1_Timer),
        rt::on_timer(&MirvaneFRM::Timer2, &MirvaneFRM::Timer2_Timer),
        rt::on_timer(&MirvaneFRM::Timer3, &MirvaneFRM::Timer3_Timer),
        rt::on_timer(&MirvaneFRM::Timer4, &MirvaneFRM::Timer4_Timer),
        rt::on_timer(&MirvaneFRM::Timer5, &MirvaneFRM::Timer5_Timer),
    };
    return table;
}

void MirvaneFRM::Form_Load()
{
    // 1. The settings file; on failure the program has ended here.
    LoadImages();
    // 2. The top back shows the user's design.
    Рубашка(0).set_picture(Picture4(Module().ScinIndex).picture());
    // 3. The window's outer height.
    self().set_height(6720);
    // 4. The window's left edge at the screen's.
    self().set_left(0);
    // 5. Its top edge at the screen's.
    self().set_top(0);
    // 6. The banner strip shows its default picture.
    Label1.set_picture(Image2.picture());
    // 7. The pile animation starts going right ...
    PileReturning = false;
    // 8. ... with the bottom back.
    PileIndex = 35;
    // 9. Every other back takes the top back's design.
    for (int i = 1; i <= 35; ++i)
        Рубашка(i).set_picture(Рубашка(0).picture());
    // 10. So does the resting top card.
    Image3.set_picture(Рубашка(0).picture());
    // 11. The table ready for a first deal, the pile restacked.
    ResetDeal();
    // 12. The resting top card at the pile's base ...
    ЛевыйЗабой.set_left(pile_layout::base_left);
    // 13. ... where it now covers the first group of the pile exactly.
    ЛевыйЗабой.set_top(Рубашка(0).top());
}

void MirvaneFRM::Form_Activate() { Mnu.set_caption(Module().UserSex == 1 ? "&Гадалка" : "&Гадатель"); }
