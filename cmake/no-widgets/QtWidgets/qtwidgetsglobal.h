// Every Qt Widgets header includes this one first; the layers without widgets find it here.
#error "Qt Widgets is not for this layer: windows, dialogs and messages belong to app/, dialogs/ or printing/."
