#pragma once

// Closes every open panel at once, except the scene-loading panel while a switch still fades it:
// closing it under its running fade would end the fade on a destroyed panel and leave the switch
// without its cover.
void ClearPanelsSparingLoading();
