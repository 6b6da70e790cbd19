#pragma once

// Shows the tip windows when their setting allows it.
namespace basKoment {

// frmTip, not modal, on the plan path while "Show Tips at Startup" is on (missing: on).
void ShowTipsIfEnabled();

// frmTip3c, not modal, on the plan path while "Show Tips3c at Startup" is on (missing: on);
// behind the other windows while a worked example plays, so that it hides nothing of it.
void ShowTips3cIfEnabled();

} // namespace basKoment
