// Every Qt Print Support header includes this one first; the layers without widgets find it here.
#error "Qt Print Support is not for this layer: printing belongs to printing/."
