# Ostrana's cursor images, drawn into its bundle's Resources.
pd_add_pdf_art(Ostrana ostrana_cursors Ostrana_cursor_images "Drawing Ostrana's cursor images")
